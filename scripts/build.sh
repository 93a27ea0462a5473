#!/usr/bin/env bash
# Configures and builds one flavour of the project.
#   scripts/build.sh release   normal build in build/release (program, tests and tools)
#   scripts/build.sh asan      AddressSanitizer + UBSan build of the tests in build/asan
#   scripts/build.sh fuzz      libFuzzer targets with clang in build/fuzz
#   scripts/build.sh bench     the benchmarks in build/bench
# Further arguments name the targets to build (all of them when none is named), e.g.
#   scripts/build.sh release atolyn      the program alone
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done
jobs=$(nproc)
dir=build/$flavour
# Ninja when it is there; a build folder keeps the generator it was made with.
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
case "$flavour" in
  release) cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ;;
  asan)    cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DATOLYN_SANITIZE=ON >/dev/null ;;
  fuzz)    CC=clang CXX=clang++ cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DATOLYN_FUZZ=ON >/dev/null ;;
  bench)   cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DATOLYN_BENCH=ON >/dev/null ;;
  *) echo "unknown flavour $flavour" >&2; exit 2 ;;
esac
cmake --build "$dir" -j "$jobs" "${targets[@]}"
