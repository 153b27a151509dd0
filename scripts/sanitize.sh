#!/usr/bin/env bash
# Builds the tests with the address and undefined-behaviour sanitizers in
# build-asan and runs each test program whole, as one process, in a shuffled
# order (the seed in $1; 0, the default, takes one from the clock). The
# store's kill test is left out: it times a forked saver, which the
# sanitizers slow down. Leak detection stays on; the one leak it reports
# outside the program is suppressed in scripts/lsan-suppressions.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    >/dev/null
cmake --build build-asan -j"$(nproc)"

# Also a read of a test's variables after it returned, by an answer left pending.
export ASAN_OPTIONS=detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
seed="${1:-0}"
failed=()
# From the tests' build folder, as CTest runs them; each program's log is kept
# there.
cd build-asan/tests
for program in model_tests window_tests screen_tests desktop_tests; do
    filter="*"
    [ "$program" = model_tests ] && filter="-Crash.KilledAtRandomPointsEveryFileIsWhollyOldOrNew"
    echo "== $program"
    ./$program --gtest_shuffle --gtest_random_seed="$seed" --gtest_filter="$filter" >"$program.log" 2>&1 ||
        failed+=("$program")
    grep -E "^Note: Randomizing|^\[  (PASSED|FAILED)  \]|ERROR: |runtime error" "$program.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "failed: ${failed[*]} (output in build-asan/tests/<program>.log)" >&2
    exit 1
fi
