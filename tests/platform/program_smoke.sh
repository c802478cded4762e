#!/usr/bin/env bash
# Starts the program under its own X server in a scratch game folder, checks
# that its stage window comes up and that it keeps running, then asks it to end.
set -euo pipefail
source "$(dirname "$0")/program_under_x.sh"
program_under_x "${1:?program}" "${2:?build folder}" 1024x768

start_program
wait_for_stage
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
kill -TERM "$pid"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end when asked"
pid=""
echo "stage window came up and the program ran until asked to end"
