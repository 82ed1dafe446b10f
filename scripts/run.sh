#!/usr/bin/env bash
# Installs, builds and starts the main program on the desktop (X11 or
# Wayland), or headless with --headless or when no display opens; every
# argument goes to HanasoMain.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/build.sh"
exec "$top/build/apps/HanasoMain" "$@"
