#!/usr/bin/env python3
"""Counts the GoogleTest tests that the shards of the test programs ran, from the XML reports
they leave in a folder (one <program>.shard_<i>_of_<n>.xml a shard, written through GTEST_OUTPUT),
and prints one line a program and the total: ctest counts a shard as one test.

    count_shard_tests.py build/test-results
"""
import collections
import os
import re
import sys
import xml.etree.ElementTree as ElementTree


def main(folder):
    if not os.path.isdir(folder):
        return 0
    counts = collections.OrderedDict()
    shards = collections.Counter()
    for name in sorted(os.listdir(folder)):
        match = re.fullmatch(r"(.+)\.shard_\d+_of_(\d+)\.xml", name)
        if not match:
            continue
        program = match.group(1)
        try:
            root = ElementTree.parse(os.path.join(folder, name)).getroot()
        except ElementTree.ParseError:
            # A shard that crashed leaves no report, or half of one; ctest names it as failed.
            continue
        total = counts.setdefault(program, [0, 0, 0])
        total[0] += int(root.get("tests", 0))
        total[1] += int(root.get("failures", 0)) + int(root.get("errors", 0))
        total[2] += sum(1 for case in root.iter("testcase") if case.find("skipped") is not None)
        shards[program] += 1
    if not counts:
        return 0
    print("GoogleTest tests run by the shards:")
    for program, (tests, failed, skipped) in counts.items():
        print(f"  {program:<18} {tests:5} tests in {shards[program]:2} shards, {failed} failed, {skipped} skipped")
    tests = sum(c[0] for c in counts.values())
    failed = sum(c[1] for c in counts.values())
    skipped = sum(c[2] for c in counts.values())
    print(f"  {'in all':<18} {tests:5} tests, {failed} failed, {skipped} skipped")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "test-results"))
