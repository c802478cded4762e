#!/usr/bin/env bash
# Builds the libFuzzer targets of the game's file readers with clang, under
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-fuzz; writes their
# seed files and runs each target for a bounded time. Any finding (a crash, a
# sanitizer report, a leak, a time-out) fails the script; the input that
# caused it is kept in build-fuzz/findings/TARGET/.
# Usage: tools/fuzz.sh [seconds per target]   (default: FUZZ_SECONDS or 40)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-${FUZZ_SECONDS:-40}}
build="$top/build-fuzz"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$top" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKARVOSSA_FUZZ=ON -DKARVOSSA_WINDOWS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
readers=(save_game score_table name_file picture)
cmake --build "$build" --target fuzz_seeds "${readers[@]/#/fuzz_}"

corpus="$build/corpus"
"$build/fuzz/fuzz_seeds" "$corpus"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for reader in "${readers[@]}"; do
  findings="$build/findings/$reader"
  mkdir -p "$findings"
  log="$build/fuzz_$reader.log"
  echo "== fuzz_$reader for $seconds s"
  status=0
  "$build/fuzz/fuzz_$reader" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus/$reader" >"$log" 2>&1 || status=$?
  grep -E '^stat::number_of_executed_units' "$log" || true
  if [[ $status -ne 0 ]]; then
    tail -n 40 "$log" >&2
    echo "fuzz_$reader found a fault (exit $status); the input is in $findings, the log in $log" >&2
    exit 1
  fi
done
