#!/usr/bin/env bash
# Builds the libFuzzer programs in build-fuzz/ with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs each for SECONDS (default 60),
# starting from its seed corpus in fuzz/<harness>/corpus. An input that
# crashes a reader is kept in fuzz/<harness>/crashes, where the replay
# suite finds it. Prints per harness the runs done and the crashes found.
# Needs clang and libclang-rt-14-dev, which the ordinary build does not.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$top/build-fuzz"
harnesses=(showlist textslidefile homefile listqueue picture httprequest)

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVOSKHORN_FUZZ=ON \
    -DVOSKHORN_BUILD_TESTS=OFF -DVOSKHORN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzzers

# Every input is written as a file before its reader reads it: in memory
# that is many times faster than on disk. The readers' complaints about
# broken pictures would only fill the logs.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
export QT_LOGGING_RULES="qt.gui.imageio*=false"

# Crashes stop the run; the run starts again for what is left of its time,
# so one crash does not hide the others.
fuzz() {
    local harness=$1 program="$build/bin/fuzz_$1" crashes="$top/fuzz/$1/crashes"
    local corpus="$build/corpus/$1" log="$build/fuzz_$1.log"
    mkdir -p "$corpus" "$crashes"
    local before runs=0 end=$((SECONDS + seconds))
    before=$(ls "$crashes" | wc -l)
    : >"$log"
    while [ $SECONDS -lt $end ]; do
        "$program" -max_total_time=$((end - SECONDS)) -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$top/fuzz/$1/corpus" \
            >>"$log" 2>&1 || true
        runs=$(awk '/stat::number_of_executed_units:/ { total += $2 } END { print total + 0 }' "$log")
        tail -n 40 "$log" | grep -q 'stat::number_of_executed_units' || break
    done
    echo "$harness: runs $runs crashes $(( $(ls "$crashes" | wc -l) - before ))"
}

for harness in "${harnesses[@]}"; do
    fuzz "$harness"
done
