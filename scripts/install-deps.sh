#!/usr/bin/env bash
# Installs every Debian package that building, running and testing ATOLYN needs.
# Idempotent: apt is only called when a package is missing. Packages given as arguments are
# installed as well (the benchmark script's extra needs).
set -euo pipefail
PACKAGES=("$@"

  cmake g++ make pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6printsupport6 qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra
  clang libclang-rt-14-dev
  bodr python3
  xvfb xauth
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
