#!/usr/bin/env bash
# Builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer (leaks included) in
# build-sanitize/ and runs every test there; any finding fails the test that met it.
#   tools/sanitize.sh            ASan + UBSan
#   tools/sanitize.sh --thread   ThreadSanitizer instead, in build-tsan/ (the MIDI layer, the sound
#                                state, the relay, the players and the windows that run them)
# Further arguments go to ctest (for example -R test_model, or -R 'Midi|Sound|Relay|Player|Play'
# with --thread).
#
# ThreadSanitizer takes its suppressions from tools/tsan.supp, which hide races inside the
# system's libraries only. Before the tests, --thread builds sanitize/tsan_own_races.cpp, which
# races on purpose in our own code, and fails unless every one of its races is reported under
# those suppressions, and nothing else.
# Not run by ./test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

mode=address
probe=()
if [ "${1:-}" = "--thread" ]; then
  mode=thread
  shift
fi

if [ "$mode" = thread ]; then
  BUILD="${ORVEL_SANITIZE_DIR:-$ROOT/build-tsan}"
  FLAGS="-fsanitize=thread -fno-omit-frame-pointer -g"
  # The suppressions are added to options of the caller's too.
  export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}:suppressions=$ROOT/tools/tsan.supp"
  probe=(-DORVEL_TSAN_PROBE=ON)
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
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$FLAGS" "${probe[@]}" > /dev/null
cmake --build "$BUILD" -j "$JOBS"
cd "$BUILD"

# The suppressions hide no race of ours: each of the program's races must come out as one report
# whose summary names the function that races, and no other report may come out.
check_own_races() {
  local program="$BUILD/orvel_tsan_own_races"
  local log="$BUILD/tsan_own_races.log"
  local status=0
  TSAN_OPTIONS="$TSAN_OPTIONS:halt_on_error=0:exitcode=66" orvel_with_display "$program" > "$log" 2>&1 || status=$?
  local cases
  cases="$("$program" --list)"
  local expected reported missing=0 name
  expected="$(echo "$cases" | wc -l)"
  reported="$(grep -c '^WARNING: ThreadSanitizer:' "$log" || true)"
  for name in $cases; do
    if ! grep -q "^SUMMARY: ThreadSanitizer: data race .* in .*$name" "$log"; then
      echo "sanitize (thread): the race of $name was not reported (see $log)"
      missing=1
    fi
  done
  if [ "$status" -ne 66 ] || [ "$missing" -ne 0 ] || [ "$reported" -ne "$expected" ]; then
    echo "sanitize (thread): $program ended with status $status and $reported reports, expected 66 and $expected (see $log)"
    exit 1
  fi
  echo "sanitize (thread): each of the $expected races of $(basename "$program") was reported"
}
if [ "$mode" = thread ]; then check_own_races; fi

# The GUI's tests need a display; Xvfb gives one where there is none.
orvel_with_display ctest --output-on-failure -j "$JOBS" --timeout 1800 "$@"
echo "sanitize ($mode): every test ran clean"
