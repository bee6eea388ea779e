#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test: as released, and under the sanitizers.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

tools/install-packages.sh

find src tests tools bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror
find content tests \( -name '*.jsonnet' -o -name '*.libsonnet' \) -print0 | while IFS= read -r -d '' file; do
    jsonnetfmt --test "$file" || { echo "Not formatted: $file" >&2 && exit 1; }
done

for preset in release sanitize; do
    cmake --preset "$preset" >/dev/null
    cmake --build "build/$preset"
    ctest --test-dir "build/$preset" --output-on-failure --no-tests=error --timeout 1200 -j "$(nproc)"
done
