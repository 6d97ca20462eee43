#!/usr/bin/env bash
# Builds the tree with a sanitizer and runs the tests there; any finding fails the test that met it.
#   tools/sanitize.sh --thread   ThreadSanitizer, in build-tsan/ (the MIDI layer, the sound state
#                                and the threads that share them)
# Further arguments go to ctest (for example -R 'Midi|Sound'). Not run by ./test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

if [ "${1:-}" != "--thread" ]; then
  echo "usage: tools/sanitize.sh --thread [ctest arguments]" >&2
  exit 2
fi
shift
BUILD="${ORVEL_SANITIZE_DIR:-$ROOT/build-tsan}"
FLAGS="-fsanitize=thread -fno-omit-frame-pointer -g"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"

source "$ROOT/tools/setup.sh"
orvel_install_deps
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$FLAGS" > /dev/null
cmake --build "$BUILD" -j "$JOBS"
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" --timeout 1800 "$@"
echo "sanitize (thread): every test ran clean"
