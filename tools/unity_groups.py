#!/usr/bin/env python3
"""Finds batches for the sources that a unity build cannot put in its ordinary batches.

tools/unity_solo.txt lists the sources that define a file-local name (a helper in an anonymous
namespace, a using-declaration) that a neighbour in their batch defines too, or that include
headers whose macros break what follows. Compiled alone, each pays for parsing its headers once
more; most of them clash with only a few others, so they can share batches of their own. This
script sorts them into such batches, target by target, and writes the batch number after each
path in tools/unity_solo.txt (a path without a number stays alone):

    tools/unity_groups.py [FOLDER]   FOLDER: where to configure the build it reads (a
                                     temporary folder when none is given)

It configures a unity build of its own with every listed source compiled alone
(ORVEL_UNITY_SOLO_ALONE), so that each has a compile command of its own to check with; nothing
is compiled but the checks.

How: all the listed sources of a target are syntax-checked together in one file; every error that
points at a definition in another listed source (a note "previously defined here") joins the two
as a clashing pair. The sources are then given batches of at most eight in which no two clash, and
each batch is syntax-checked alone; a batch that still fails is split and checked again, until
every batch compiles. The build uses the numbers (CMakeLists.txt, orvel_unity_batches).
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOLO = os.path.join(ROOT, "tools", "unity_solo.txt")
BATCH_SIZE = 8
LOCATION = re.compile(r"^(/[^:]+):\d+:\d+: (error|note): ")


def read_solo():
    header, paths = [], []
    with open(SOLO) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                if not paths:
                    header.append(line)
                continue
            paths.append(line.split()[0])
    return header, paths


def syntax_command(entry, unit):
    """The entry's compile command turned into a syntax check of UNIT."""
    words = entry["command"].split()
    out, skip = [], False
    for w in words:
        if skip:
            skip = False
            continue
        if w in ("-o", "-c"):
            skip = True
            continue
        if w.startswith("-g") or w.startswith("-O"):
            continue
        out.append(w)
    return out + ["-fsyntax-only", "-fmax-errors=0", "-w", unit]


def check(entry, files):
    """Errors of FILES compiled as one unit: (passed, clashing pairs, files with errors)."""
    with tempfile.NamedTemporaryFile("w", suffix=".cxx", delete=False) as unit:
        for f in files:
            unit.write('#include "%s"\n' % os.path.join(ROOT, f))
    try:
        run = subprocess.run(syntax_command(entry, unit.name), cwd=entry["directory"],
                             capture_output=True, text=True)
    finally:
        os.unlink(unit.name)
    absolute = {os.path.join(ROOT, f): f for f in files}
    pairs, failing, current = set(), set(), None
    for line in run.stderr.splitlines():
        m = LOCATION.match(line)
        if not m:
            continue
        path = absolute.get(os.path.normpath(m.group(1)))
        if m.group(2) == "error":
            current = path
            if path:
                failing.add(path)
        elif current and path and path != current:
            pairs.add(frozenset((current, path)))
    return run.returncode == 0, pairs, failing


def colour(files, pairs, alone):
    batches = []
    for f in files:
        if f in alone:
            continue
        for b in batches:
            if len(b) < BATCH_SIZE and all(frozenset((f, g)) not in pairs for g in b):
                b.append(f)
                break
        else:
            batches.append([f])
    return batches


def group_target(entry, files):
    _, pairs, _ = check(entry, files)
    alone = set()
    while True:
        batches = [b for b in colour(files, pairs, alone) if len(b) > 1]
        with ThreadPoolExecutor(max_workers=4) as pool:
            results = list(pool.map(lambda b: check(entry, b), batches))
        done = True
        for batch, (ok, new_pairs, bad) in zip(batches, results):
            if ok:
                continue
            done = False
            new_pairs -= pairs
            if new_pairs:
                pairs |= new_pairs
            else:
                # No partner named: the failing sources (or the batch's last) go alone.
                alone |= (bad & set(batch)) or {batch[-1]}
        if done:
            return batches


def configure(build):
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG", "-DORVEL_UNITY_BUILD=ON",
                    "-DORVEL_UNITY_SOLO_ALONE=ON", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
                   check=True, stdout=subprocess.DEVNULL)


def main():
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory() as scratch:
        build = os.path.abspath(sys.argv[1]) if len(sys.argv) == 2 else scratch
        configure(build)
        group_all(build)


def group_all(build):
    header, paths = read_solo()
    entries = {}
    for index, e in enumerate(json.load(open(os.path.join(build, "compile_commands.json")))):
        e["index"] = index
        entries[os.path.relpath(os.path.normpath(e["file"]), ROOT)] = e
    by_target = {}
    for p in paths:
        e = entries.get(p)
        if e is None:
            continue
        target = re.search(r"-o CMakeFiles/([^/]+)\.dir/", e["command"]).group(1)
        by_target.setdefault(target, []).append(p)
    # A batch includes its sources in the order of the target's sources, which the compile
    # commands follow; the order matters where a source's headers define macros.
    for files in by_target.values():
        files.sort(key=lambda p: entries[p]["index"])
    number = {}
    next_batch = 1
    for target, files in sorted(by_target.items()):
        for batch in group_target(entries[files[0]], files):
            for f in batch:
                number[f] = next_batch
            print("%s batch %d: %d sources" % (target, next_batch, len(batch)), flush=True)
            next_batch += 1
    with open(SOLO, "w") as f:
        f.writelines(header)
        for p in paths:
            f.write("%s %d\n" % (p, number[p]) if p in number else p + "\n")


if __name__ == "__main__":
    main()
