#!/usr/bin/env bash
# Configures and builds everything (Ninja, ccache): into build/, or into the
# folder given first, configured with the CMake options that follow it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-build}
shift $(($# > 0 ? 1 : 0))
bash "$top/scripts/setup.sh"
source "$top/scripts/compiler_cache.sh"
cmake -S "$top" -B "$top/$folder" -G Ninja "$@" >/dev/null
cmake --build "$top/$folder" -j "$(nproc)"
