#!/usr/bin/env bash
# Installs the Debian packages a set-up step needs; apt is only called when one is missing.
#   install-deps.sh program    building and running the program (scripts/run.sh)
#   install-deps.sh tests      the program's and the tests' needs (scripts/test.sh)
# Further arguments are packages installed as well (the benchmark script's extra needs).
# Run as a user, it calls sudo for apt itself.
set -euo pipefail
PROGRAM=(
  cmake g++ ninja-build
  qt6-base-dev qt6-qpa-plugins libqt6printsupport6 qt6-translations-l10n
  fonts-dejavu-core fonts-dejavu-extra
)
TESTS=(
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  bodr python3
  ntfs-3g exfat-fuse exfatprogs # the real volumes some tests mount (tests/support/volumes.h)
)
set_name=${1:-tests}
shift || true
case "$set_name" in
  program) PACKAGES=("${PROGRAM[@]}" "$@") ;;
  tests)   PACKAGES=("${PROGRAM[@]}" "${TESTS[@]}" "$@") ;;
  *) echo "$(basename "$0"): unknown set $set_name (program or tests)" >&2; exit 2 ;;
esac
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "$(basename "$0"): these packages are missing and sudo is not installed: ask an administrator to run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
fi
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
