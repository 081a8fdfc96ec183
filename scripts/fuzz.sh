#!/usr/bin/env bash
# Builds the fuzz targets under fuzz/ with clang, libFuzzer and the sanitizers, then runs each for
# SECONDS (default 45) from its seed corpus in fuzz/corpus/<target>/, and prints each one's runs and
# coverage. Any finding (a crash, a sanitizer report, a leak, an input slower than 10 s) fails the
# run; the input that found it is kept under BUILD/findings/. New inputs go to a scratch folder, so
# the committed corpus stays as it is.
#
# usage: scripts/fuzz.sh [SECONDS] [BUILD_DIR]   (default: 45 s each, build-fuzz)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-45}
build=${2:-$root/build-fuzz}
jobs=${JOBS:-4}
# One target per fuzz/*.cpp, named after its file, as CMake builds them.
targets=()
for source in "$root"/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done

cmake -S "$root" -B "$build" -G Ninja -Wno-dev -DLANE_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ -DLANE_FUZZ=ON > /dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
mkdir -p "$build/findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=()
for target in "${targets[@]}"; do
    mkdir -p "$scratch/$target"
    log=$build/$target.log
    if "$build/$target" -max_total_time="$seconds" -timeout=10 -dict="$root/fuzz/json.dict" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" "$scratch/$target" "$root/fuzz/corpus/$target" > "$log" 2>&1; then
        outcome=ok
    else
        outcome=FAILED
        failed+=("$target")
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    coverage=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -o 'cov: [0-9]* ft: [0-9]*' || echo "cov: ?")
    seeds=$(find "$root/fuzz/corpus/$target" -type f | wc -l)
    found=$(find "$scratch/$target" -type f | wc -l)
    echo "$target: $outcome, $runs runs in ${seconds} s, $coverage, $found new inputs beside $seeds seeds"
    [[ $outcome == ok ]] || tail -40 "$log"
done
[[ ${#failed[@]} -eq 0 ]] || { echo "fuzzing found faults in: ${failed[*]} (inputs under $build/findings/)"; exit 1; }
