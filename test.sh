#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: once in a normal
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
cd "$top"
export QT_QPA_PLATFORM=offscreen

bash tools/setup.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"

bash tools/setup.sh build-asan -DKARVOSSA_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

if [[ -x tools/fuzz.sh ]]; then
  bash tools/fuzz.sh
fi
