#!/usr/bin/env bash
# Builds the benchmark program in Release (build-bench/) and runs it: each case with its time, then
# each comparison of a case with its baseline, both measured in this run (the medians of five
# repetitions, run interleaved so that a busy machine weighs on case and baseline alike).
# Arguments go to the program after these defaults and override them, for example
#   tools/bench.sh --benchmark_filter=Listing --benchmark_repetitions=9
# Not run by ./test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVEL_BENCH_DIR:-$ROOT/build-bench}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_UNITY_BUILD=ON -DORVEL_BENCH=ON > /dev/null
cmake --build "$BUILD" -j "${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target orvel_bench
# The GUI's cases need an X server: without a display one is started for the run.
source "$ROOT/tools/setup.sh"
orvel_with_display "$BUILD/orvel_bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true "$@"
