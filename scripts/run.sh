#!/usr/bin/env bash
# Installs what the program needs, builds the program (no tests, no benchmarks), and starts
# ATOLYN on the shipped data. Run it as yourself: it asks for sudo only to install packages.
# Afterwards build/release/atolyn starts the program without building.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
refuse_sudo
check_build_writable
bash scripts/install-deps.sh program
bash scripts/build.sh release atolyn
exec build/release/atolyn "$@"
