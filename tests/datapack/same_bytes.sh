#!/bin/sh
# Runs the generator again into a fresh folder, and after it the drawing of the
# help's screens when given, and checks that every file they write has the
# same bytes as the build's game folder.
# Usage: same_bytes.sh DATAPACK NATURAL_EARTH_FOLDER GAME_FOLDER [HELP_SCREENS]
set -eu
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$1" "$2" "$fresh/game" "$fresh/sheet.png"
if [ $# -ge 4 ]; then "$4" "$fresh/game" "$fresh/sheet.png"; fi
count=0
for file in $(cd "$fresh/game" && find . -type f | sort); do
  cmp -s "$fresh/game/$file" "$3/$file" || { echo "differs: $file"; exit 1; }
  count=$((count + 1))
done
[ "$count" -gt 700 ] || { echo "only $count files written"; exit 1; }
echo "$count files, the same bytes"
