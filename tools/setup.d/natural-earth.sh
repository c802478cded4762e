#!/usr/bin/env bash
# Brings in Natural Earth's 1:110m country outlines (public domain), which the
# game-folder generator draws the maps from. Debian carries them inside
# python3-geopandas; the package is only downloaded and unpacked, never installed.
set -euo pipefail
cache=${KARVOSSA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/karvossa}
target=$cache/naturalearth_lowres
[[ -s $target/naturalearth_lowres.shp && -s $target/naturalearth_lowres.dbf ]] && exit 0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download python3-geopandas >/dev/null 2>&1) || {
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo=sudo
  $sudo apt-get update -qq
  (cd "$work" && apt-get download python3-geopandas)
}
dpkg-deb -x "$work"/python3-geopandas_*.deb "$work/unpacked"
found=$(find "$work/unpacked" -type d -name naturalearth_lowres | head -n 1)
[[ -n $found ]] || { echo "naturalearth_lowres not found in python3-geopandas" >&2; exit 1; }
mkdir -p "$cache"
rm -rf "$target.tmp"
cp -r "$found" "$target.tmp"
mv "$target.tmp" "$target"
echo "Natural Earth outlines in $target"
