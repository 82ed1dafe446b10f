#!/usr/bin/env bash
# Installs, builds and runs every test suite: into build/, or with
# --sanitize into the instrumented build of scripts/instrumented.sh
# (build-asan/, which also holds the fuzz targets), where every test and
# every program a test starts reads the leak suppressions of tests/sanitizers/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
case "${1:-}" in
  "")
    folder=build
    bash "$top/scripts/build.sh"
    ;;
  --sanitize)
    source "$top/scripts/instrumented.sh"
    folder=$instrumented_folder
    bash "$top/scripts/build.sh" "$folder" "${instrumented_options[@]}"
    ;;
  *)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
cd "$top/$folder"
ctest --output-on-failure -j "$(nproc)" --timeout 1200
