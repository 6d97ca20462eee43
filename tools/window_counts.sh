#!/usr/bin/env bash
# Counts the instructions that Orvel's own process spends on each window, from the click on its
# menu item or tool button to its first frame on the X server, under valgrind's callgrind: the
# windows probe of the benchmarks (build-bench/orvel_bench_windows) run on an X server of its own,
# with the home directory a copy of data/. The count of one window's work does not move with the
# load of the machine, as its time does, so it shows what a change of a window gained; the times
# themselves are the benchmark's (tools/bench.sh --benchmark_filter=Windows_First_Frame).
#   tools/window_counts.sh [FILTER] [OUTDIR]
# FILTER keeps the windows whose name holds one of its texts ("|" between them), as the probe's
# ORVEL_BENCH_WINDOWS_ONLY does ("Densi_fy|Edit scale"); every window when empty. OUTDIR keeps the
# profile of each window (callgrind_annotate --inclusive=yes OUTDIR/cg.PID.N) and defaults to a
# new temporary folder. ORVEL_BENCH_WINDOWS_REPEAT=n measures each window n times (medians).
# Prints each window's count and its ratio to GTK's file chooser's, measured the same way before
# each window. About a minute a window. Not run by ./test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ORVEL_BENCH_DIR:-$ROOT/build-bench}"
FILTER="${1:-}"
OUT="${2:-$(mktemp -d "${TMPDIR:-/tmp}/orvel-window-counts.XXXXXX")}"
command -v valgrind > /dev/null || { echo "window_counts: valgrind is not installed" >&2; exit 2; }
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_UNITY_BUILD=ON -DORVEL_BENCH=ON > /dev/null
cmake --build "$BUILD" -j "${ORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target orvel_bench_windows
mkdir -p "$OUT"
rm -f "$OUT"/cg.*
home="$(mktemp -d "${TMPDIR:-/tmp}/orvel-window-home.XXXXXX")"
cp -r "$ROOT/data/." "$home/"
printf '[Configuration]\n' > "$home/orvel.ini"
(cd "$home" && ORVEL_HOME="$home" ORVEL_BENCH_WINDOWS_ONLY="$FILTER" \
    "$ROOT/tools/own_display.sh" valgrind --tool=callgrind --collect-atstart=no \
    --callgrind-out-file="$OUT/cg.%p" "$BUILD/orvel_bench_windows" > "$OUT/probe.out" 2> "$OUT/probe.err") || {
    echo "window_counts: the probe failed (see $OUT/probe.err)" >&2
    rm -rf "$home"
    exit 1
}
rm -rf "$home"
python3 - "$OUT" <<'PYTHON'
import collections, glob, re, statistics, sys
out = sys.argv[1]
counts = collections.defaultdict(list)
for path in glob.glob(out + "/cg.*"):
    with open(path, errors="replace") as f:
        text = f.read()
    name = re.search(r"^desc: Trigger: Client Request: (.*)$", text, re.M)
    total = re.search(r"^summary: (\d+)", text, re.M) or re.search(r"^totals: (\d+)", text, re.M)
    if name and total:
        counts[name.group(1)].append(int(total.group(1)))
bare = counts.pop("GTK's file chooser", [])
if not bare or not counts:
    sys.exit("window_counts: no window was measured (see %s/probe.err)" % out)
base = statistics.median(bare)
print(f"GTK's file chooser {base / 1e6:8.1f} M instructions")
for name, values in sorted(counts.items(), key=lambda item: -statistics.median(item[1])):
    value = statistics.median(values)
    print(f"  {name:50s} {value / 1e6:8.1f} M  ratio {value / base:5.2f}")
print(f"profiles in {out}")
PYTHON
