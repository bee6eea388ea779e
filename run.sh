#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/install-packages.sh"
cmake -S "$root" --preset release >/dev/null
cmake --build "$root/build/release" --target arvend
exec "$root/build/release/arvend" "$@"
