#!/usr/bin/env python3
"""Checks that the code's folders depend one way.

The layer order is the numbered list of the README's "Layout" section, bottom first: each item
names one layer's folders in backquotes (`foundation/`); folders named in one item share a rank.
A file may include the files of its own folder and of the folders of a lower rank; an include of
a higher rank runs upward, one of another folder of the same rank runs sideways. A test folder
tests/<folder>/ holds the tests of <folder> and may include what <folder> may, its own files and
the shared helpers of tests/support/; tests/support/ serves every test and may include every
layer. Every folder that holds C++ sources must be in the list.

A layer marked "(independent)" after its folders (`player/` (independent): ...) is a program of its
own: its folders include only their own files, its test folder only its folder and its own files
(not tests/support/, whose helpers are the other program's), and tests/support/ does not include
it. The one exception is tests/support/x/ (input through the X server and what it shows), which
serves the window tests of every program: it includes no layer, and every test folder may include
it. Like any layer it is included by the layers above it alone.

A subfolder (handlers/show/) belongs to its folder's layer: the files of one folder's subfolders
include each other as the folder's own files would. Every subfolder that holds sources is named
in backquotes (`handlers/show/`) somewhere in the Layout section, and a test folder's subfolders
(tests/handlers/show/) are those of its folder.

An include is located as the compiler finds it: beside the including file, then (for a test)
under tests/, then under the repository's root. One that names a listed folder but no existing
file counts as that folder's; any other include that is not found (a generated header such as
"orvel_build_paths.h") is outside the check.

Usage: check_layers.py [ROOT]   (ROOT: the repository, by default the parent of tools/)
Prints one line "path:line: ..." for each include against the order and exits with 1 when there
is any; exits with 2 when the layer list cannot be read.
"""

import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".cc", ".hpp", ".h", ".def", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LIST_ITEM = re.compile(r"^\s*\d+\.\s+(.*)$")
INDEPENDENT = "(independent)"
FOLDER = re.compile(r"`([A-Za-z0-9_.-]+)/`")
SUBFOLDER = re.compile(r"`([A-Za-z0-9_.-]+/[A-Za-z0-9_.-]+)/`")
TESTS = "tests"
SUPPORT = "support"
SHARED_TEST_FOLDERS = (SUPPORT, "data")
# The helpers of tests/support/ that serve every program, the independent ones too.
NEUTRAL_SUPPORT = os.path.join(TESTS, SUPPORT, "x") + os.sep


class Layer_List_Error(Exception):
    pass


def read_layers(root):
    """The rank of each folder, from the numbered list of the README's Layout section, the subfolders
    named there and the folders of the independent layers."""
    path = os.path.join(root, "README.md")
    try:
        with open(path, encoding="utf-8") as readme:
            lines = readme.read().splitlines()
    except OSError as error:
        raise Layer_List_Error(f"{path}: {error.strerror}")
    ranks = {}
    subfolders = set()
    independent = set()
    in_layout = False
    rank = 0
    for number, line in enumerate(lines, 1):
        if line.startswith("#"):
            in_layout = line.strip("# ").lower() == "layout"
            continue
        if in_layout:
            subfolders.update(SUBFOLDER.findall(line))
        item = LIST_ITEM.match(line) if in_layout else None
        if not item:
            continue
        head = item.group(1).split(":")[0]
        folders = FOLDER.findall(head)
        if not folders:
            raise Layer_List_Error(f"{path}:{number}: a layer line names no folder in backquotes")
        for folder in folders:
            if folder in ranks or folder == TESTS:
                raise Layer_List_Error(f"{path}:{number}: folder {folder}/ listed twice or reserved")
            ranks[folder] = rank
            if INDEPENDENT in head:
                independent.add(folder)
        rank += 1
    if not ranks:
        raise Layer_List_Error(f"{path}: no numbered layer list in the Layout section")
    return ranks, subfolders, independent


def source_files(root):
    for directory, subdirectories, files in os.walk(root):
        relative = os.path.relpath(directory, root)
        if relative == ".":
            subdirectories[:] = [d for d in subdirectories if not d.startswith(".") and not d.startswith("build")]
        subdirectories.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(relative, name))


def owner(path):
    """("tests", folder) for a test file, ("", folder) for any other; folder None at the root."""
    parts = path.split(os.sep)
    if parts[0] == TESTS:
        return (TESTS, parts[1] if len(parts) > 2 else None)
    return ("", parts[0] if len(parts) > 1 else None)


def locate(root, including, name):
    """The repository path of the included file, or None when it is not in the tree."""
    candidates = [os.path.join(os.path.dirname(including), name)]
    if owner(including)[0] == TESTS:
        candidates.append(os.path.join(TESTS, name))
    candidates.append(name)
    for candidate in candidates:
        candidate = os.path.normpath(candidate)
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def subfolder(path):
    """The subfolder ("handlers/show") that holds the file, or None for a file of a folder itself;
    a test file's is that of the folder it tests."""
    parts = path.split(os.sep)
    if parts[0] == TESTS:
        parts = parts[1:]
    return "/".join(parts[:2]) if len(parts) > 2 else None


def describe(kind, folder):
    return f"{kind}/{folder}/" if kind else f"{folder}/"


def verdict(ranks, independent, including, included):
    """None when the include is allowed, else the reason."""
    kind, folder = owner(including)
    to_kind, to_folder = owner(included)
    if including.startswith(NEUTRAL_SUPPORT) and not included.startswith(NEUTRAL_SUPPORT):
        return "tests/support/x/ serves every program's tests and includes only its own files"
    if (kind, folder) == (to_kind, to_folder):
        return None
    if kind == TESTS:
        if folder == SUPPORT:
            if to_kind == TESTS and to_folder != SUPPORT:
                return f"tests/support/ includes the test folder {describe(to_kind, to_folder)}"
            if to_kind != TESTS and to_folder not in ranks:
                return f"includes {describe(to_kind, to_folder)}, which is in no layer"
            if to_kind != TESTS and to_folder in independent:
                return f"tests/support/ includes {to_folder}/, an independent layer"
            return None
        if to_kind == TESTS:
            if to_folder == SUPPORT and (folder not in independent or included.startswith(NEUTRAL_SUPPORT)):
                return None
            if to_folder == SUPPORT:
                return f"tests/{folder}/ tests the independent layer {folder}/ and includes only it and its own files"
            return f"includes the test folder {describe(to_kind, to_folder)} (shared helpers belong in tests/support/)"
        if to_folder == folder:
            return None
    if to_folder not in ranks:
        return f"includes {describe(to_kind, to_folder)}, which is in no layer"
    if folder in independent:
        return f"{folder}/ is an independent layer and includes only its own files, not {to_folder}/"
    rank, to_rank = ranks[folder], ranks[to_folder]
    if to_rank > rank:
        return f"runs upward: {folder}/ (layer {rank + 1}) includes {to_folder}/ (layer {to_rank + 1})"
    if to_rank == rank:
        return f"runs sideways: {folder}/ and {to_folder}/ share layer {rank + 1}"
    return None


def check(root):
    """The lines of every fault found in the tree at root."""
    ranks, subfolders, independent = read_layers(root)
    faults = []
    unlisted = set()
    for path in source_files(root):
        kind, folder = owner(path)
        if folder is None or (kind == TESTS and folder == "data"):
            continue
        if folder not in ranks and not (kind == TESTS and folder in SHARED_TEST_FOLDERS):
            key = describe(kind, folder)
            if key not in unlisted:
                unlisted.add(key)
                what = "a test folder of no layer" if kind else "a folder of sources in no layer"
                faults.append(f"{path}: {key} is {what} (add it to the README's Layout list)")
            continue
        inner = subfolder(path)
        if inner is not None and folder not in SHARED_TEST_FOLDERS and inner not in subfolders:
            key = describe(kind, inner)
            if key not in unlisted:
                unlisted.add(key)
                faults.append(f"{path}: {key} is a subfolder named nowhere in the README's Layout section "
                              f"(name `{inner}/` there)")
        try:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                lines = source.read().splitlines()
        except OSError as error:
            faults.append(f"{path}: {error.strerror}")
            continue
        for number, line in enumerate(lines, 1):
            include = INCLUDE.match(line)
            if not include:
                continue
            name = include.group(1)
            included = locate(root, path, name)
            if included is None:
                first = name.split("/")[0]
                if "/" not in name or first not in ranks:
                    continue
                included = os.path.normpath(name)
            reason = verdict(ranks, independent, path, included)
            if reason:
                faults.append(f'{path}:{number}: #include "{name}" {reason}')
    return faults


def main(arguments):
    root = arguments[1] if len(arguments) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    try:
        faults = check(os.path.abspath(root))
    except Layer_List_Error as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} include(s) against the layer order of README.md", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
