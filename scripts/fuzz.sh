#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each one, one after the other, for
# FUZZ_SECONDS (default 60; the picture readers' targets FUZZ_PICTURE_SECONDS, default 30, as
# their libraries are slow per input) from its committed starting inputs in fuzz/seeds/<name>/. Any crash,
# sanitizer report, leak or slow input stops the run and fails; the input is kept in
# build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
default_seconds="${FUZZ_SECONDS:-60}"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANO_FUZZ=ON \
    -DVELTRANO_TESTS=OFF -DVELTRANO_BENCH=OFF >/dev/null
names=()
for source in fuzz/*.cpp; do
    names+=("$(basename "$source" .cpp)")
done
cmake --build build-fuzz -j"$(nproc)" --target "${names[@]/#/fuzz_}"

mkdir -p build-fuzz/findings
for name in "${names[@]}"; do
    seconds=$default_seconds
    limits=()
    # The picture readers run as the import child does: within its 1.5 GB of memory.
    [[ "$name" == picture_* ]] && seconds="${FUZZ_PICTURE_SECONDS:-30}" && limits=(-rss_limit_mb=1500)
    seeds="fuzz/seeds/$name"
    # New inputs go to a scratch corpus, so the committed seeds stay as they are.
    corpus="build-fuzz/corpus/$name"
    rm -rf "$corpus" && mkdir -p "$corpus"
    echo "fuzz_$name: ${seconds} s from $(ls "$seeds" | wc -l) seeds"
    build-fuzz/fuzz/"fuzz_$name" -max_total_time="$seconds" -timeout=30 "${limits[@]}" -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$name-" "$corpus" "$seeds" 2>"build-fuzz/$name.log" ||
        { tail -n 60 "build-fuzz/$name.log"; echo "fuzz_$name: FAILED, see build-fuzz/findings/"; exit 1; }
    grep -E '^stat::number_of_executed_runs|^Done' "build-fuzz/$name.log" || true
done
