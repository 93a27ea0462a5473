#!/usr/bin/env bash
# Builds the benchmarks in build/bench and runs every one of bench/. The molecule viewer's
# benchmarks read large PDB files written here from the shipped protein, and the gemmi library
# (Debian python3-gemmi) reads the same file for comparison.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
refuse_sudo
check_build_writable
bash scripts/install-deps.sh program libbenchmark-dev python3 python3-gemmi
bash scripts/build.sh bench all_benches
data=build/bench/bench-data
mkdir -p "$data"
/usr/bin/python3 tools/gen_bigpdb.py 99999 "$data/large.pdb"
/usr/bin/python3 tools/gen_bigpdb.py --ensemble 10000 "$data/frame.pdb"
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
fi
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
  if [ "$(basename "$b")" = bench_molview ]; then
    echo "-- the same large file read by gemmi:"
    /usr/bin/python3 tools/bench_gemmi.py "$data/large.pdb"
  fi
done
