#!/usr/bin/env bash
# Installs, builds and starts the main program; arguments go to HanasoMain.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/build.sh"
exec "$top/build/apps/HanasoMain" "$@"
