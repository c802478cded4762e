#!/usr/bin/env bash
# Starts the program under its own X server in a scratch game folder, checks
# that its stage window comes up and that it keeps running, then asks it to end.
set -euo pipefail
program=${1:?program}
build=${2:?build folder}
scratch=$(mktemp -d)
display=""
cleanup() {
    [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null || true
    [[ -n "${xpid:-}" ]] && kill "$xpid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

for n in $(seq 90 140); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
[[ -n "$display" ]] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$scratch/game"
# The game folder is written by the build's generator, when the build has one.
generator="$build/tools/datapack/datapack"
if [[ -x "$generator" ]]; then
    outlines=$(sed -n 's/^KARVOSSA_NATURAL_EARTH:PATH=//p' "$build/CMakeCache.txt")
    QT_QPA_PLATFORM=offscreen "$generator" "$outlines" "$scratch/game" "$scratch/contact-sheet.png" \
        >"$scratch/generator.log" 2>&1 || { echo "the game folder generator failed:"; cat "$scratch/generator.log"; exit 1; }
fi
cd "$scratch/game"
env -u QT_QPA_PLATFORM DISPLAY="$display" "$program" >"$scratch/program.log" 2>&1 &
pid=$!

found=""
for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the program ended by itself:"; cat "$scratch/program.log"; exit 1
    fi
    # The stage: titled with the application title and 800 x 600 (an error box has the title too).
    if xwininfo -display "$display" -root -tree 2>/dev/null | grep -qE '"KRVSE".* 800x600\+'; then found=yes; break; fi
    sleep 0.1
done
[[ -n "$found" ]] || { echo "no stage window appeared:"; cat "$scratch/program.log"; exit 1; }

sleep 2
kill -0 "$pid" 2>/dev/null || { echo "the program ended by itself:"; cat "$scratch/program.log"; exit 1; }
kill -TERM "$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the program did not end when asked"; exit 1; fi
pid=""
echo "stage window came up and the program ran until asked to end"
