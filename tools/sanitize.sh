#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer (leaks included) in
# build-sanitize/ and runs every test there; any finding fails the test that met it.
#   tools/sanitize.sh            ASan + UBSan
#   tools/sanitize.sh --thread   ThreadSanitizer instead, in build-tsan/ (the MIDI layer, the sound
#                                state and the threads that share them)
# Further arguments go to ctest (for example -R test_model, or -R 'Midi|Sound' with --thread).
# Not run by ./test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

mode=address
if [ "${1:-}" = "--thread" ]; then
  mode=thread
  shift
fi

if [ "$mode" = thread ]; then
  BUILD="${ORVEL_SANITIZE_DIR:-$ROOT/build-tsan}"
  FLAGS="-fsanitize=thread -fno-omit-frame-pointer -g"
  export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$ROOT/tools/tsan.supp}"
else
  BUILD="${ORVEL_SANITIZE_DIR:-$ROOT/build-sanitize}"
  # g++ 12 warns falsely of uninitialized members inside std::regex when the sanitizers
  # instrument it; the warning stays on in the other builds.
  FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g -Wno-maybe-uninitialized"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  # The toolkit's and the sound system's own caches are not our leaks.
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tools/lsan.supp:print_suppressions=0}"
fi

source "$ROOT/tools/setup.sh"
orvel_install_deps
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$FLAGS" > /dev/null
cmake --build "$BUILD" -j "$JOBS"
cd "$BUILD"
# The GUI's tests need a display; Xvfb gives one where there is none.
orvel_with_display ctest --output-on-failure -j "$JOBS" --timeout 1800 "$@"
echo "sanitize ($mode): every test ran clean"
