#!/usr/bin/env bash
# Installs what is missing, builds, and starts ATOLYN on the shipped data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release
exec build/release/atolyn "$@"
