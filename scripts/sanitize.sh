#!/usr/bin/env bash
# Builds the Qt-free core and its tests with AddressSanitizer and UndefinedBehaviorSanitizer (gcc)
# into build-sanitize/ and runs those tests there. Any report fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
core_dirs=(base raster gerber model render io sheetfile)
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANO_WERROR=ON \
    -DVELTRANO_SANITIZE=ON -DVELTRANO_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target "${core_dirs[@]/%/_tests}"
# Full stacks at every allocation: fontconfig has no frame pointers, and the suppressions name the
# fontconfig function a leak comes from.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
# One ctest per folder; its whole output only when something failed.
for dir in "${core_dirs[@]}"; do
    log="build-sanitize/${dir}_tests.log"
    if ! ctest --test-dir "build-sanitize/tests/$dir" --output-on-failure -j"$(nproc)" >"$log" 2>&1
    then
        cat "$log"
        echo "sanitized ${dir}_tests: FAILED"
        exit 1
    fi
    echo "sanitized ${dir}_tests: $(grep -E 'tests passed' "$log")"
done
