#!/usr/bin/env bash
# Plays a sound in the real program (About, then its OK), leaves it by one way
# out and checks that it ends with status 0. On a screen that is not 800 x 600
# it checks first that the stage covers the whole screen by itself.
#   program_exit.sh PROGRAM BUILD WAY WIDTHxHEIGHT
# WAY: exit (the menu's Exit), close (the window's close box), hub (a new
# game up to the world map, its Exit back to the menu, then the menu's Exit)
# or help (Help, which nothing on the machine can show, then Exit).
set -euo pipefail
way=${3:?way out}
size=${4:?screen size}
source "$(dirname "$0")/program_under_x.sh"
program_under_x "$1" "$2" "$size"

if [[ $way == help ]]; then
    # A desktop with no program for web pages: its opener starts, then gives up.
    mkdir -p "$scratch/bin"
    printf '#!/bin/sh\nexit 3\n' >"$scratch/bin/xdg-open"
    chmod +x "$scratch/bin/xdg-open"
    export PATH="$scratch/bin:$PATH"
fi
start_program
wait_for_stage
# The menu, once the start-up screen is gone: that one is blank but for a
# line of text, where the menu shows its grid of nine pictures.
settled_with_picture 1.5 480 170 150 150
if [[ $size != 800x600 ]]; then
    geometry=$(stage_geometry)
    [[ $geometry == "$size+0+0" ]] || fail "the full-screen stage is $geometry on a $size screen"
fi

# The version box's OK button lies on the menu's picture grid.
ok_x=395 ok_y=383
menu_pixel=$(pixel_at_stage $ok_x $ok_y)
click_stage 88 345 # About
for _ in $(seq 100); do
    [[ $(pixel_at_stage $ok_x $ok_y) != "$menu_pixel" ]] && break
    sleep 0.1
done
[[ $(pixel_at_stage $ok_x $ok_y) != "$menu_pixel" ]] || fail "About showed no version box"
settled 0.5
click_stage $ok_x $ok_y
for _ in $(seq 100); do
    [[ $(pixel_at_stage $ok_x $ok_y) == "$menu_pixel" ]] && break
    sleep 0.1
done
[[ $(pixel_at_stage $ok_x $ok_y) == "$menu_pixel" ]] || fail "the version box did not close"

case $way in
exit) click_stage 88 400 ;;
close) "$probe" close KRVSE || fail "no stage window to close" ;;
hub)
    click_stage 88 57 # New Game
    settled 1
    click_stage 130 87 # the second mission (the first is the tutorial)
    click_stage 268 235 # Select
    settled 1
    click_stage 127 140 # the first character
    settled 0.5
    click_stage 620 550 # Confirm
    settled 1
    click_stage 300 200 # any click closes the briefing
    settled 1
    click_stage 710 391 # the world map's Exit asks first
    wait_for_box
    answer_box Return # Yes
    wait_for_stage
    settled 1
    click_stage 88 400 # the menu's Exit
    ;;
help)
    # The box that says where the page is.
    click_stage 88 287 # Help
    wait_for_box
    answer_box Return
    wait_for_stage
    settled 1
    click_stage 88 400
    ;;
*) fail "unknown way out: $way" ;;
esac
wait_for_end
[[ $status == 0 ]] || fail "the program ended with status $status"
echo "the program ended with status 0 after a sound ($way, $size)"
