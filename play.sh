#!/usr/bin/env bash
# Sets up the machine, builds the game and its default game folder, and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
bash "$top/tools/setup.sh" build
cd "$top/build/game"
exec "$top/build/karvossa" "$@"
