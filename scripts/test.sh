#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, a short run of
# each fuzz target, and the tests again under AddressSanitizer + UBSan. Run it as yourself:
# it asks for sudo only to install packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
refuse_sudo
check_build_writable
bash scripts/install-deps.sh tests
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

echo "== normal build"
bash scripts/build.sh release
(cd build/release && ctest --output-on-failure -j "$jobs" --timeout 120)

echo "== fuzz targets (${FUZZ_SECONDS:=20} s each, two at a time)"
bash scripts/build.sh fuzz
mkdir -p build/fuzz/findings
# One short run of a fuzz target from its corpus; its output is printed in one piece when it
# ends. A finding (crash, sanitizer report, timeout) ends the run and is saved under
# build/fuzz/findings/; keep it as a regression input in tests/fuzz/corpus/<name>/ once it
# is mended.
fuzz_one() {
  local f=$1 name corpus log status
  name=$(basename "$f"); name=${name#fuzz_}
  corpus=$(mktemp -d)
  [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$corpus/"
  status=0
  log=$("$f" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$PWD/build/fuzz/findings/$name-" "$corpus" 2>&1) || status=$?
  rm -rf "$corpus"
  if [ "$status" -eq 0 ]; then
    printf -- '-- %s\n%s\n' "$name" "$(tail -n 3 <<<"$log")"
  else
    printf -- '-- %s failed (exit %d)\n%s\n' "$name" "$status" "$(tail -n 60 <<<"$log")"
    return 1
  fi
}
export -f fuzz_one
export FUZZ_SECONDS
ls build/fuzz/fuzz_* | xargs -P 2 -I{} bash -c 'fuzz_one "$1"' _ {}

echo "== sanitizer build (ASan + UBSan)"
bash scripts/build.sh asan all_tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
(cd build/asan && ctest --output-on-failure -j "$jobs")
