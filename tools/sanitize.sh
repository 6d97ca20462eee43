#!/usr/bin/env bash
# Builds the tree with AddressSanitizer and UndefinedBehaviorSanitizer (leaks included) in
# build-sanitize/ and runs the tests there; any finding fails the test that met it.
#   tools/sanitize.sh            ASan + UBSan
#   tools/sanitize.sh --thread   ThreadSanitizer instead, in build-tsan/ (the MIDI layer, the sound
#                                state, the relay, the players and the windows that run them)
# Further arguments go to ctest. Two of them choose what is built as well as what runs:
#   -R REGEX  single tests: the test programs that hold a test it selects (Suite.Name, as ctest
#             lists them; Tembrix's as Tembrix.Suite.Name) are built, with what they need (the
#             programs that their tests start), and every test is a ctest test of its own. A filter
#             that selects one of the plain tests (the data checks, install_prefix) builds the
#             whole tree.
#   -L REGEX  whole test programs: every test carries its program's name as its label, so
#             -L 'test_(dialogs|views)' builds those two programs and runs all of their tests.
# Without -R the test programs run as shards (a few processes each, as ./test.sh runs them),
# which spares each test the start of a sanitized toolkit of its own; at the end the shards'
# reports give the count of GoogleTest tests that ran. A run that selects no test fails.
#
# LeakSanitizer takes its suppressions from tools/lsan.supp, ThreadSanitizer from
# tools/tsan.supp; both hide what the system's libraries do themselves, never our code. Each is
# checked before the tests by a program that breaks the rules on purpose in our own code:
# sanitize/lsan_own_leaks.cpp must have each of its leaks reported (and no other), and
# --thread's sanitize/tsan_own_races.cpp each of its races (and nothing else).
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
  probe=(-DORVEL_TSAN_PROBE=ON -DORVEL_LSAN_TOOLKIT_LEAKS=OFF)
  probe_target=orvel_tsan_own_races
else
  BUILD="${ORVEL_SANITIZE_DIR:-$ROOT/build-sanitize}"
  # g++ 12 warns falsely of uninitialized members inside std::regex when the sanitizers
  # instrument it; the warning stays on in the other builds.
  FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-maybe-uninitialized"
  # The stacks of allocations are taken with the slow unwinder, twelve frames deep: the system's
  # libraries keep no frame pointers, and the fast unwinder stops at their first frame, which
  # leaves a block that our code lost through g_strdup or g_object_new with the same stack as one
  # that GLib lost itself, so that no suppression could tell them apart (tools/lsan.supp). Twelve
  # frames reach past g_object_new's own eight to the function that made an object (a GIO module
  # of GIO's first scan and a widget of ours differ only there); they cost about three to four
  # times the fast unwinder's time. The report of a memory error takes its own full stack.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0:malloc_context_size=12}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  # What the system's libraries lose themselves is not our leak (tools/lsan.supp).
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tools/lsan.supp:print_suppressions=0}"
  # GLib (2.74) takes the toolkit's objects from slices of its own, carved from large blocks that
  # it keeps: a widget or an object that our code never released would stay reachable in them.
  # Each from malloc, it is a block that LeakSanitizer can find.
  export G_SLICE=always-malloc
  # The blocks that GTK loses where no suppression can name them are taken out of the check by
  # sanitize/toolkit_leaks.cpp, linked into the programs that run GTK.
  probe=(-DORVEL_LSAN_PROBE=ON -DORVEL_LSAN_TOOLKIT_LEAKS=ON)
  probe_target=orvel_lsan_own_leaks
fi

# The regular expressions of the arguments' -R (--tests-regex) and -L (--label-regex), empty
# when there is none.
filter=""
labels=""
previous=""
for argument in "$@"; do
  case "$previous" in
    -R | --tests-regex) filter="$argument" ;;
    -L | --label-regex) labels="$argument" ;;
  esac
  case "$argument" in
    -LE*) ;;  # --label-exclude
    -R?*) filter="${argument#-R}" ;;
    -L?*) labels="${argument#-L}" ;;
    --tests-regex=*) filter="${argument#*=}" ;;
    --label-regex=*) labels="${argument#*=}" ;;
  esac
  previous="$argument"
done
# Single tests for -R, shards otherwise. The choice changes only how the tests are registered:
# switching it reconfigures the tree and compiles nothing again.
shards=ON
if [ -n "$filter" ]; then shards=OFF; fi

source "$ROOT/tools/setup.sh"
orvel_install_deps
# A unity build with line tables only (-g1), as ./test.sh builds: the reports' stacks keep their
# files and lines, and a cold build of the window tests takes a fraction of the time.
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_UNITY_BUILD=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DORVEL_TEST_SHARDS="$shards" \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$FLAGS" "${probe[@]}" > /dev/null

# The targets that the filters need: the test programs of tests/ whose sources define a test
# that -R selects and whose name -L selects; "all" when -R selects a plain test (or neither is
# given).
selected_targets() {
  # The plain tests are those without a label (a test program's tests carry its name).
  local plain
  plain="$(cd "$BUILD" && ctest -N -LE . 2> /dev/null | sed -n 's/^ *Test *#[0-9]*: *//p' | grep -v '_NOT_BUILT$' || true)"
  python3 - "$ROOT/tests" "$1" "$2" "$plain" <<'PYTHON'
import pathlib, re, sys
tests, plain = pathlib.Path(sys.argv[1]), sys.argv[4].split()
pattern = re.compile(sys.argv[2]) if sys.argv[2] else None
labels = re.compile(sys.argv[3]) if sys.argv[3] else None
# The plain tests carry no label: -L never selects them.
if pattern and not labels and any(pattern.search(name) for name in plain):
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
# The fuzz targets' regression tests: one program, a test per target (fuzz_regression.fuzz_pitch).
fuzz_names = ["fuzz_regression." + source.stem for source in sorted((tests.parent / "fuzz").glob("fuzz_*.cpp"))]
if (not labels or labels.search("fuzz_regression")) and (not pattern or any(pattern.search(n) for n in fuzz_names)):
    if pattern or labels:
        print("fuzz_regression")
defined = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")
instantiated = re.compile(r"\bINSTANTIATE_(?:TEST_SUITE|TYPED_TEST_SUITE)_P\s*\(\s*(\w+)\s*,\s*(\w+)")
for program, (sources, prefix) in programs.items():
    if not sources or (labels and not labels.search(program)):
        continue
    if not pattern:
        print(program)
        continue
    text = "\n".join(source.read_text(errors="replace") for source in sources)
    # A parameterized test is listed as Instance/Suite.Name/Index.
    instances = {}
    for instance, suite in instantiated.findall(text):
        instances.setdefault(suite, []).append(instance + "/")
    names = []
    for suite, test in defined.findall(text):
        for instance in instances.get(suite, [""]):
            names.append(prefix + instance + suite + "." + test + ("/0" if instance else ""))
    if any(pattern.search(name) for name in names):
        print(program)
PYTHON
}

targets=(all)
if [ -n "$filter$labels" ]; then
  mapfile -t targets < <(selected_targets "$filter" "$labels")
  if [ ${#targets[@]} -eq 0 ]; then
    echo "sanitize: no test matches ${filter:+-R $filter }${labels:+-L $labels}" >&2
    exit 2
  fi
fi
if [ "${targets[0]}" != all ]; then targets+=("$probe_target"); fi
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
# The suppressions hide no leak of ours: each of the program's leaks must come out in a report
# whose stack names the function that leaks, and every block reported lost at first hand
# ("Direct leak") must be one of them.
check_own_leaks() {
  local program="$BUILD/orvel_lsan_own_leaks"
  local log="$BUILD/lsan_own_leaks.log"
  local status=0
  ASAN_OPTIONS="$ASAN_OPTIONS:abort_on_error=0" LSAN_OPTIONS="$LSAN_OPTIONS:exitcode=66" \
    orvel_with_display "$program" > "$log" 2>&1 || status=$?
  local cases name missing=0
  cases="$("$program" --list)"
  for name in $cases; do
    if ! grep -q "^ *#[0-9]* 0x[0-9a-f]* in .*$name" "$log"; then
      echo "sanitize (address): the leak of $name was not reported (see $log)"
      missing=1
    fi
  done
  # Each direct leak's report, as one line: it must name one of the cases.
  local foreign
  foreign="$(awk '/^Direct leak/ { block = $0; inside = 1; next }
                  inside && /^$/ { print block; inside = 0; next }
                  inside { block = block " " $0 }' "$log" | grep -v -E "$(echo $cases | tr ' ' '|')" || true)"
  if [ "$status" -ne 66 ] || [ "$missing" -ne 0 ] || [ -n "$foreign" ]; then
    echo "sanitize (address): $program ended with status $status, expected 66 with the leaks of its cases alone (see $log)"
    exit 1
  fi
  echo "sanitize (address): each of the $(echo "$cases" | wc -l) leaks of $(basename "$program") was reported"
}
if [ "$mode" = thread ]; then check_own_races; else check_own_leaks; fi

# The GUI's tests need a display; Xvfb gives one where there is none. The shards' reports are
# counted afresh.
rm -rf "$BUILD/test-results"
status=0
orvel_with_display ctest --output-on-failure --no-tests=error -j "$JOBS" --timeout 1800 "$@" || status=$?
if [ "$shards" = ON ]; then python3 "$ROOT/tools/count_shard_tests.py" "$BUILD/test-results" || true; fi
if [ "$status" -ne 0 ]; then exit "$status"; fi
echo "sanitize ($mode): every test ran clean"
