# The real program under its own X server (no window manager) in a scratch
# game folder, for the program tests to source. Every wait polls and ends.
#   program_under_x PROGRAM BUILD WIDTHxHEIGHT   starts X and makes the game folder
#   start_program                                 starts the program (pid in $pid)
#   wait_for_stage                                waits for the stage window (and no box over it)
#   wait_for_box, answer_box KEY                  waits for a message box, answers it by a key
#   click_stage X Y                               clicks a point of the 800 x 600 stage
#   settled [SECONDS], settled_with_picture ...   waits for the screen to stop changing
#   wait_for_end                                  waits for the program's end (status in $status)
program=""
probe=""
scratch=$(mktemp -d)
display=""
pid=""
xpid=""
status=""
cleanup() {
    [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null || true
    [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "$*"
    echo "--- the program's output:"
    cat "$scratch/program.log" 2>/dev/null || true
    echo "--- the X server's output:"
    cat "$scratch/xvfb.log" 2>/dev/null || true
    exit 1
}

program_under_x() {
    program=${1:?program}
    local build=${2:?build folder}
    local size=${3:?screen size}
    probe="$build/tests/platform/x_probe"
    # Tests that run side by side must never share a server: the server's own
    # lock file decides, and a number is ours once the lock names our server.
    # The numbers lie above those people start servers on by hand.
    local n
    for _ in $(seq 20); do
        n=$((200 + RANDOM % 800))
        Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
        xpid=$!
        for _ in $(seq 100); do
            kill -0 "$xpid" 2>/dev/null || break
            if [[ $(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null) == "$xpid" ]] &&
                DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
                display=":$n"
                break 2
            fi
            sleep 0.1
        done
        kill "$xpid" 2>/dev/null || true
        xpid=""
    done
    [[ -n "$display" ]] || { echo "the X server did not come up:"; cat "$scratch/xvfb.log"; exit 1; }
    export DISPLAY="$display"

    mkdir -p "$scratch/game"
    # The game folder is written by the build's generator, when the build has one.
    local generator="$build/tools/datapack/datapack"
    if [[ -x "$generator" ]]; then
        local outlines
        outlines=$(sed -n 's/^KARVOSSA_NATURAL_EARTH:PATH=//p' "$build/CMakeCache.txt")
        QT_QPA_PLATFORM=offscreen "$generator" "$outlines" "$scratch/game" "$scratch/contact-sheet.png" \
            >"$scratch/generator.log" 2>&1 || { echo "the game folder generator failed:"; cat "$scratch/generator.log"; exit 1; }
        # The help pictures are drawn by the game's own windows, once the rest of the folder is there.
        local screens="$build/tools/datapack/help_screens"
        if [[ -x "$screens" ]]; then
            QT_QPA_PLATFORM=offscreen "$screens" "$scratch/game" "$scratch/contact-sheet.png" \
                >>"$scratch/generator.log" 2>&1 || { echo "the help pictures failed:"; cat "$scratch/generator.log"; exit 1; }
        fi
    fi
}

start_program() {
    (cd "$scratch/game" && exec env -u QT_QPA_PLATFORM "$program" >"$scratch/program.log" 2>&1) &
    pid=$!
}

# The stage: titled with the application title (an error box has the title
# too, but is smaller than the stage).
stage_geometry() {
    "$probe" geometry KRVSE 2>/dev/null || true
}

wait_for_stage() {
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
        [[ $(stage_geometry) =~ ^([0-9]+)x([0-9]+) ]] && ((BASH_REMATCH[1] >= 800)) && return 0
        sleep 0.1
    done
    fail "no stage window appeared"
}

# A message box: titled like the stage, smaller, on top of it.
wait_for_box() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
        [[ $(stage_geometry) =~ ^([0-9]+)x ]] && ((BASH_REMATCH[1] < 800)) && return 0
        sleep 0.1
    done
    fail "no message box appeared"
}

# Keys go to the window under the pointer when no window manager gives the focus.
answer_box() {
    [[ $(stage_geometry) =~ ^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]] || fail "no message box to answer"
    xdotool mousemove $((BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) $((BASH_REMATCH[4] + BASH_REMATCH[2] / 2))
    xdotool key "$1"
}

# Where a point of the stage is on the screen: the stage is scaled to its
# window with the aspect kept and centred in it.
screen_point() {
    local geometry
    geometry=$(stage_geometry)
    [[ $geometry =~ ^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]] || fail "no stage window to click on"
    awk -v w="${BASH_REMATCH[1]}" -v h="${BASH_REMATCH[2]}" -v left="${BASH_REMATCH[3]}" \
        -v top="${BASH_REMATCH[4]}" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 800; if (h / 600 < s) s = h / 600
        printf "%d %d\n", left + (w - 800 * s) / 2 + x * s, top + (h - 600 * s) / 2 + y * s }'
}

click_stage() {
    local point
    point=$(screen_point "$1" "$2")
    # shellcheck disable=SC2086
    xdotool mousemove $point click 1
}

pixel_at_stage() {
    # shellcheck disable=SC2046
    "$probe" pixel $(screen_point "$1" "$2")
}

settled() {
    "$probe" settled "${1:-1.5}" || fail "the screen kept changing"
}

# Settled, with a picture drawn in the given part of the stage (x y w h).
settled_with_picture() {
    local from to
    read -r -a from <<<"$(screen_point "$2" "$3")"
    read -r -a to <<<"$(screen_point $(($2 + $4)) $(($3 + $5)))"
    "$probe" settled "$1" "${from[0]}" "${from[1]}" $((to[0] - from[0])) $((to[1] - from[1])) ||
        fail "the screen kept changing or showed no picture there"
}

wait_for_end() {
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end within 20 s"
    status=0
    wait "$pid" || status=$?
    pid=""
}
