#!/usr/bin/env bash
# Builds the benchmark program in Release (build-bench/) and runs it; arguments go to the program
# (for example --benchmark_filter=Wedgie). Not run by ./test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVEL_BENCH_DIR:-$ROOT/build-bench}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_BENCH=ON > /dev/null
cmake --build "$BUILD" -j "${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target orvel_bench
"$BUILD/orvel_bench" "$@"
