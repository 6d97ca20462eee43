#!/usr/bin/env bash
# Builds every libFuzzer target of fuzz/ (fuzz/fuzz_*.cpp) with clang in build-fuzz/, the core
# library instrumented for coverage, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# each for SECONDS seconds (60 when not given), at most ORVEL_JOBS at once (half the cores when not
# given). Usage:
#   tools/fuzz.sh [SECONDS] [TARGET...]     TARGET: fuzz_scale_file or scale_file; all when none
# A target names its seeds in a comment line of its source,
#   // Fuzz seeds: tests/data/scales tests/data/scales/bad
# with folders (every file in them) or file patterns, relative to the repository; a target without
# one starts from an empty corpus. Inputs are at most 65,536 bytes, or what a comment line
#   // Fuzz max_len: 4096
# allows, for a target whose reader takes no more of an input, or reads it line by line and
# gives nothing new for more lines. The corpus of each target grows in build-fuzz/corpus/<target>/
# between runs; a finding is written to build-fuzz/findings/ and fails the script.
# Not run by ./test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVEL_FUZZ_DIR:-$ROOT/build-fuzz}"
# Half the cores at most when ORVEL_JOBS is not given: a target makes many system calls (its
# input is a file), and with a target on every core each ran a third slower, waiting for the cores
# (their processes got four fifths of the time), so that the rates no longer told the targets apart.
cores="$(nproc 2>/dev/null || echo 2)"
JOBS="${ORVEL_JOBS:-$(( cores > 1 ? cores / 2 : 1 ))}"
SECONDS_EACH="${1:-60}"
[ $# -gt 0 ] && shift
case "$SECONDS_EACH" in *[!0-9]* | '') echo "usage: tools/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2 ;; esac

# clang (Debian 12: clang 14) with its sanitizer and libFuzzer runtimes, installed when missing.
fuzzer_runtime() { echo "$(clang++ -print-resource-dir 2>/dev/null)/lib/linux/libclang_rt.fuzzer-$(uname -m).a"; }
if ! command -v clang++ > /dev/null || [ ! -f "$(fuzzer_runtime)" ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  # The runtimes' package of the installed clang's major version; Debian 12's is 14.
  major="$(clang++ -dumpversion 2>/dev/null | cut -d. -f1 || true)"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang "libclang-rt-${major:-14}-dev"
fi

FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$FLAGS" > /dev/null

targets=()
if [ $# -gt 0 ]; then
  for t in "$@"; do targets+=("fuzz_${t#fuzz_}"); done
else
  for source in "$ROOT"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$BUILD" -j "${ORVEL_JOBS:-$cores}" --target "${targets[@]}"

# The seed corpus of a target: the files that its "Fuzz seeds:" line names, and the findings
# kept in fuzz/findings/<target>/ (which the regression tests of the normal build run too).
seed() {
  local target="$1" corpus="$2" spec entry file
  spec="$(sed -n 's|^// Fuzz seeds: *||p' "$ROOT/fuzz/$target.cpp" | head -n 1) fuzz/findings/$target"
  for entry in $spec; do
    for file in $ROOT/$entry; do
      if [ -d "$file" ]; then
        find "$file" -maxdepth 1 -type f -exec cp {} "$corpus/" \;
      elif [ -f "$file" ]; then
        cp "$file" "$corpus/"
      fi
    done
  done
}

mkdir -p "$BUILD/findings" "$BUILD/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
  local target="$1" corpus="$BUILD/corpus/$1" log="$BUILD/logs/$1.log" max_len
  max_len="$(sed -n 's|^// Fuzz max_len: *\([0-9][0-9]*\).*|\1|p' "$ROOT/fuzz/$target.cpp" | head -n 1)"
  mkdir -p "$corpus"
  seed "$target" "$corpus"
  # A scratch directory of its own: targets that write files write them there.
  local scratch
  scratch="$(mktemp -d)"
  # Each target has its corpus to itself: it need not read the folder again every second for
  # units that other processes found (-reload=0), a listing of a thousand files each time.
  if (cd "$scratch" && "$BUILD/$target" -max_total_time="$SECONDS_EACH" -timeout=25 -rss_limit_mb=2048 -reload=0 \
        -max_len="${max_len:-65536}" -print_final_stats=1 -artifact_prefix="$BUILD/findings/$target-" "$corpus") > "$log" 2>&1; then
    local runs
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')"
    echo "$target: $runs runs ($(( ${runs:-0} / (SECONDS_EACH > 0 ? SECONDS_EACH : 1) )) a second), no finding"
    rm -rf "$scratch"
    return 0
  fi
  rm -rf "$scratch"
  echo "$target: FINDING (see $log and $BUILD/findings/)"
  return 1
}
export -f run_one seed
export BUILD ROOT SECONDS_EACH

status=0
printf '%s\n' "${targets[@]}" | xargs -P "$JOBS" -I{} bash -c 'run_one {}' || status=1
if [ $status -eq 0 ]; then echo "fuzz: every target ran $SECONDS_EACH s with no finding"; fi
exit $status
