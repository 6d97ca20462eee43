#!/usr/bin/env bash
# Builds the tree with AddressSanitizer and UndefinedBehaviorSanitizer (leaks included) in
# build-sanitize/ and runs the tests there; any finding fails the test that met it.
#   tools/sanitize.sh            ASan + UBSan
#   tools/sanitize.sh --thread   ThreadSanitizer instead, in build-tsan/ (the MIDI layer, the sound
#                                state, the relay, the players and the windows that run them)
# Further arguments go to ctest (for example -R Dialog, or -R 'Midi|Sound|Relay|Player|Play'
# with --thread). With a filter (-R REGEX) only the test programs that hold a test it selects are
# built, with what they need (the programs that their tests start); a test program is selected
# when its name or the name of one of its tests (Suite.Name, as ctest lists them) matches. A
# filter that selects one of the plain tests (the data checks, install_prefix) builds the whole
# tree, as no filter does.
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
  FLAGS="-fsanitize=thread -fno-omit-frame-pointer"
  # The suppressions are added to options of the caller's too.
  export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}:suppressions=$ROOT/tools/tsan.supp"
  probe=(-DORVEL_TSAN_PROBE=ON)
else
  BUILD="${ORVEL_SANITIZE_DIR:-$ROOT/build-sanitize}"
  # g++ 12 warns falsely of uninitialized members inside std::regex when the sanitizers
  # instrument it; the warning stays on in the other builds.
  FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-maybe-uninitialized"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  # The toolkit's and the sound system's own caches are not our leaks.
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tools/lsan.supp:print_suppressions=0}"
fi

source "$ROOT/tools/setup.sh"
orvel_install_deps
# A unity build with line tables only (-g1), as ./test.sh builds: the reports' stacks keep their
# files and lines, and a cold build of the window tests takes a fraction of the time.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_UNITY_BUILD=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$FLAGS" "${probe[@]}" > /dev/null

# The regular expression of the arguments' -R (--tests-regex), empty when there is none.
filter=""
previous=""
for argument in "$@"; do
  case "$previous" in -R | --tests-regex) filter="$argument" ;; esac
  case "$argument" in -R?*) filter="${argument#-R}" ;; esac
  previous="$argument"
done

# The targets that the filter needs: the test programs of tests/ whose sources define a test it
# selects; "all" when it selects a plain test (or there is no filter).
selected_targets() {
  local plain
  plain="$(cd "$BUILD" && ctest -N | sed -n 's/^ *Test *#[0-9]*: *//p' | grep -v '_NOT_BUILT$' || true)"
  python3 - "$ROOT/tests" "$1" "$plain" <<'PYTHON'
import pathlib, re, sys
tests, pattern, plain = pathlib.Path(sys.argv[1]), re.compile(sys.argv[2]), sys.argv[3].split()
if any(pattern.search(name) for name in plain):
    print("all")
    sys.exit()
# Each program with its sources and the prefix of its tests' names (CMakeLists.txt).
programs = {}
for folder in sorted(tests.iterdir()):
    if folder.is_dir() and folder.name not in ("support", "data", "player"):
        programs["test_" + folder.name] = (sorted(folder.rglob("*.cpp")), "")
player = tests / "player"
programs["test_player"] = (sorted(player.glob("*.cpp")), "Tembrix.")
programs["test_player_gui"] = (sorted((player / "gui").glob("*.cpp")), "Tembrix.")
defined = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
instantiated = re.compile(r"\bINSTANTIATE_(?:TEST_SUITE|TYPED_TEST_SUITE)_P\s*\(\s*(\w+)\s*,\s*(\w+)")
for program, (sources, prefix) in programs.items():
    if not sources:
        continue
    text = "\n".join(source.read_text(errors="replace") for source in sources)
    # A parameterized test is listed as Instance/Suite.Name/Index.
    instances = {}
    for instance, suite in instantiated.findall(text):
        instances.setdefault(suite, []).append(instance + "/")
    names = [program]
    for suite, test in defined.findall(text):
        for instance in instances.get(suite, [""]):
            names.append(prefix + instance + suite + "." + test + ("/0" if instance else ""))
    if any(pattern.search(name) for name in names):
        print(program)
PYTHON
}

targets=(all)
if [ -n "$filter" ]; then
  mapfile -t targets < <(selected_targets "$filter")
  if [ ${#targets[@]} -eq 0 ]; then
    echo "sanitize: no test matches $filter" >&2
    exit 2
  fi
fi
if [ "$mode" = thread ] && [ "${targets[0]}" != all ]; then targets+=(orvel_tsan_own_races); fi
echo "sanitize ($mode): building ${targets[*]}"
cmake --build "$BUILD" -j "$JOBS" --target "${targets[@]}"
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
