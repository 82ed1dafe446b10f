#!/usr/bin/env bash
# Configures and builds everything (Ninja, ccache): into build/, or into the
# folder given first, configured with the CMake options that follow it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-build}
shift $(($# > 0 ? 1 : 0))
bash "$top/scripts/setup.sh"
# One compiler cache for every clone of the tree: paths below the tree are
# hashed relative to it, and the build folder's own path is left out.
export CCACHE_BASEDIR=$top CCACHE_NOHASHDIR=1
cmake -S "$top" -B "$top/$folder" -G Ninja "$@" >/dev/null
cmake --build "$top/$folder" -j "$(nproc)"
