#!/usr/bin/env bash
# Draws every window of the program into PNG files for a person to look at: the main window
# (CLIENT) and the window of each dialog module in the registry (src/shell/ui/modules.def), in
# Norwegian and in English, through "atolyn --render" on a fresh copy of the shipped data.
# Nothing is compared.
#   scripts/render-all.sh [FOLDER]   writes FOLDER/NAME_47.png and FOLDER/NAME_44.png
#                                    (default build/render)
# It needs the program built (bash scripts/build.sh release atolyn). It ends with exit code 1
# when a window could not be drawn, after drawing all the others.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$PWD/build/release/atolyn
if [ ! -x "$program" ]; then
  echo "$(basename "$0"): $program is missing; build it with: bash scripts/build.sh release atolyn" >&2
  exit 1
fi
out=$(realpath -m "${1:-build/render}")
mkdir -p "$out"
mapfile -t modules < <(sed -n 's/^ATOLYN_MODULE(\([A-Z0-9_]*\),.*/\1/p' src/shell/ui/modules.def)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failed=()
# Line 3 of the settings file holds the language: 47 Norwegian, 44 English.
for language in 47 44; do
  for name in CLIENT "${modules[@]}"; do
    rm -rf "$work/dats"
    cp -r data/dats "$work/dats"
    sed -i "3s/^[0-9]*/$language/" "$work/dats/settpar.dat"
    if ! (cd "$work" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" "$program" --render "$name" "$out/${name}_$language.png"); then
      failed+=("${name}_$language")
    fi
  done
done
echo "$(basename "$0"): $(( 2 * (${#modules[@]} + 1) - ${#failed[@]} )) pictures in $out"
if [ ${#failed[@]} -gt 0 ]; then
  echo "$(basename "$0"): not drawn: ${failed[*]}" >&2
  exit 1
fi
