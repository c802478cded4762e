#!/usr/bin/env bash
# Installs the Debian packages the project needs (only the missing ones), then
# configures and builds the given build folder. Usage: tools/setup.sh BUILD_DIR [cmake options]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?build folder}
shift

missing=()
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done < "$top/tools/debian-packages.txt"

if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# Extra set-up steps of the project (data sources of the game folder).
for step in "$top"/tools/setup.d/*.sh; do
  [[ -e "$step" ]] && bash "$step"
done

cmake -S "$top" -B "$top/$build" -G Ninja "$@"
cmake --build "$top/$build" -j "$(nproc)"
