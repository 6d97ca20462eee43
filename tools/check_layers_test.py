#!/usr/bin/env python3
"""Tests of check_layers.py on small trees of its own: it passes a tree whose includes run down
the layer order and names file and line of each include that runs upward or sideways."""

import contextlib
import io
import os
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

README = """\
# A program

## Layout

1. `base/`: the bottom
2. `middle/`: the middle,
   on two lines
3. `left/`, `right/`: two folders of one layer
   - `left/inner/`, `left/other/`: subfolders of left/
4. `alone/` (independent): a program of its own
5. `top/`: the top, which may include every layer

- `tests/`: the tests
"""


class Tree:
    def __init__(self, files):
        self.directory = tempfile.TemporaryDirectory()
        self.root = self.directory.name
        for path, text in {"README.md": README, **files}.items():
            full = os.path.join(self.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as file:
                file.write(textwrap.dedent(text))

    def run(self):
        """The exit status and the lines printed on standard output."""
        output = io.StringIO()
        with contextlib.redirect_stdout(output), contextlib.redirect_stderr(io.StringIO()):
            status = check_layers.main(["check_layers.py", self.root])
        return status, output.getvalue().splitlines()

    def close(self):
        self.directory.cleanup()


SOUND = {
    "base/a.hpp": "#pragma once\n",
    "base/a.cpp": '#include "base/a.hpp"\n',
    "middle/b.hpp": '#pragma once\n#include "base/a.hpp"\n',
    "middle/b.cpp": '#include "middle/b.hpp"\n#include "orvel_build_paths.h"\n#include <vector>\n',
    "left/c.cpp": '#include "middle/b.hpp"\n#include "base/a.hpp"\n',
    "right/d.cpp": '#include "d.hpp"\n',
    "right/d.hpp": "#pragma once\n",
    "tests/support/helper.hpp": '#include "right/d.hpp"\n#include "left/c.hpp"\n',
    "tests/middle/test_b.cpp": '#include "middle/b.hpp"\n#include "base/a.hpp"\n#include "support/helper.hpp"\n',
    "tests/middle/fixture.hpp": "#pragma once\n",
    "tests/middle/test_c.cpp": '#include "fixture.hpp"\n',
    "left/inner/e.hpp": '#pragma once\n#include "left/other/f.hpp"\n#include "middle/b.hpp"\n',
    "left/other/f.hpp": '#pragma once\n#include "left/c.hpp"\n',
    "tests/left/inner/test_e.cpp": '#include "left/inner/e.hpp"\n#include "left/other/f.hpp"\n',
    "alone/g.hpp": '#pragma once\n#include "g_part.hpp"\n#include <vector>\n',
    "alone/g_part.hpp": "#pragma once\n",
    "tests/alone/fixture.hpp": '#pragma once\n#include "alone/g.hpp"\n',
    "tests/alone/test_g.cpp": '#include "fixture.hpp"\n#include "alone/g_part.hpp"\n',
    "top/t.cpp": '#include "alone/g.hpp"\n#include "left/c.hpp"\n#include "base/a.hpp"\n',
}


class Check_Layers_Test(unittest.TestCase):
    def check(self, extra):
        tree = Tree({**SOUND, **extra})
        self.addCleanup(tree.close)
        return tree.run()

    def test_a_tree_whose_includes_run_down_passes(self):
        self.assertEqual(self.check({}), (0, []))

    def test_an_upward_include_fails_naming_file_and_line(self):
        status, lines = self.check({"base/a.cpp": '#include "base/a.hpp"\n\n#include "middle/b.hpp"\n'})
        self.assertEqual(status, 1)
        self.assertEqual(lines, ['base/a.cpp:3: #include "middle/b.hpp" runs upward: '
                                 "base/ (layer 1) includes middle/ (layer 2)"])

    def test_an_upward_include_of_a_missing_file_still_counts(self):
        status, lines = self.check({"middle/b.cpp": '  #  include "left/none.hpp"\n'})
        self.assertEqual(status, 1)
        self.assertEqual(lines, ['middle/b.cpp:1: #include "left/none.hpp" runs upward: '
                                 "middle/ (layer 2) includes left/ (layer 3)"])

    def test_a_sideways_include_fails(self):
        status, lines = self.check({"left/c.cpp": '#include "right/d.hpp"\n'})
        self.assertEqual(status, 1)
        self.assertEqual(lines, ['left/c.cpp:1: #include "right/d.hpp" runs sideways: '
                                 "left/ and right/ share layer 3"])

    def test_a_test_folder_is_held_to_its_layer(self):
        status, lines = self.check({
            "tests/middle/test_b.cpp": '#include "left/c.hpp"\n',
            "tests/base/test_a.cpp": '#include "middle/fixture.hpp"\n',
        })
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            'tests/base/test_a.cpp:1: #include "middle/fixture.hpp" includes the test folder tests/middle/ '
            "(shared helpers belong in tests/support/)",
            'tests/middle/test_b.cpp:1: #include "left/c.hpp" runs upward: middle/ (layer 2) includes left/ (layer 3)',
        ])

    def test_a_subfolder_is_held_to_its_folders_layer(self):
        status, lines = self.check({
            "left/inner/e.hpp": '#pragma once\n#include "right/d.hpp"\n',
            "middle/g.cpp": '#include "left/inner/e.hpp"\n',
            "tests/middle/test_g.cpp": '#include "left/other/f.hpp"\n',
        })
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            'left/inner/e.hpp:2: #include "right/d.hpp" runs sideways: left/ and right/ share layer 3',
            'middle/g.cpp:1: #include "left/inner/e.hpp" runs upward: middle/ (layer 2) includes left/ (layer 3)',
            'tests/middle/test_g.cpp:1: #include "left/other/f.hpp" runs upward: middle/ (layer 2) includes left/ (layer 3)',
        ])

    def test_an_independent_layer_includes_only_itself_and_only_higher_layers_include_it(self):
        status, lines = self.check({
            "alone/h.cpp": '#include "alone/g.hpp"\n#include "base/a.hpp"\n',
            "tests/alone/test_h.cpp": '#include "support/helper.hpp"\n#include "middle/b.hpp"\n',
            "left/k.cpp": '#include "alone/g.hpp"\n',
            "tests/support/more.hpp": '#include "alone/g.hpp"\n',
        })
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            'alone/h.cpp:2: #include "base/a.hpp" alone/ is an independent layer and includes only its own '
            "files, not base/",
            'left/k.cpp:1: #include "alone/g.hpp" runs upward: left/ (layer 3) includes alone/ (layer 4)',
            'tests/alone/test_h.cpp:1: #include "support/helper.hpp" tests/alone/ tests the independent layer '
            "alone/ and includes only it and its own files",
            'tests/alone/test_h.cpp:2: #include "middle/b.hpp" alone/ is an independent layer and includes only '
            "its own files, not middle/",
            'tests/support/more.hpp:1: #include "alone/g.hpp" tests/support/ includes alone/, an independent layer',
        ])

    def test_the_x_input_helpers_serve_every_program_and_include_no_layer(self):
        status, lines = self.check({
            "tests/support/x/x_input.hpp": "#pragma once\n",
            "tests/support/x/x_input.cpp": '#include "support/x/x_input.hpp"\n#include <gtkmm.h>\n',
            "tests/support/x/late.cpp": '#include "support/x/x_input.hpp"\n#include "base/a.hpp"\n'
                                        '#include "support/helper.hpp"\n',
            "tests/alone/test_x.cpp": '#include "support/x/x_input.hpp"\n#include "alone/g.hpp"\n',
            "tests/middle/test_x.cpp": '#include "support/x/x_input.hpp"\n',
        })
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            'tests/support/x/late.cpp:2: #include "base/a.hpp" tests/support/x/ serves every program\'s tests '
            "and includes only its own files",
            'tests/support/x/late.cpp:3: #include "support/helper.hpp" tests/support/x/ serves every program\'s '
            "tests and includes only its own files",
        ])

    def test_a_subfolder_named_nowhere_fails(self):
        status, lines = self.check({"left/stray/h.cpp": '#include "left/c.hpp"\n',
                                    "tests/left/lost/test_h.cpp": "", "tests/left/inner/x.cpp": ""})
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            "left/stray/h.cpp: left/stray/ is a subfolder named nowhere in the README's Layout section "
            "(name `left/stray/` there)",
            "tests/left/lost/test_h.cpp: tests/left/lost/ is a subfolder named nowhere in the README's Layout "
            "section (name `left/lost/` there)",
        ])

    def test_folders_outside_the_list_fail(self):
        status, lines = self.check({"extra/e.cpp": "", "tests/other/test_o.cpp": "", "tests/data/x.inc": ""})
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            "extra/e.cpp: extra/ is a folder of sources in no layer (add it to the README's Layout list)",
            "tests/other/test_o.cpp: tests/other/ is a test folder of no layer (add it to the README's Layout list)",
        ])

    def test_the_repositorys_views_and_dialogs_never_include_each_other(self):
        # The layer list of the repository's own README: the graphical views and the dialogs
        # share a layer, and both stand above the GUI layer.
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "README.md"),
                  encoding="utf-8") as readme:
            layers = readme.read()
        tree = Tree({
            "gui/window_registry.hpp": "#pragma once\n",
            "dialogs/file/open2_dialog.hpp": '#pragma once\n#include "gui/window_registry.hpp"\n',
            "views/view_area.hpp": '#pragma once\n#include "gui/window_registry.hpp"\n',
            "views/analyse/circle_dialog.cpp": '#include "views/view_area.hpp"\n#include "dialogs/file/open2_dialog.hpp"\n',
            "dialogs/file/open2_dialog.cpp": '#include "views/view_area.hpp"\n',
            "gui/main_window.cpp": '#include "views/view_area.hpp"\n',
            "tests/views/test_view_area.cpp": '#include "views/view_area.hpp"\n#include "dialogs/file/open2_dialog.hpp"\n',
        })
        self.addCleanup(tree.close)
        with open(os.path.join(tree.root, "README.md"), "w", encoding="utf-8") as file:
            file.write(layers)
        status, lines = tree.run()
        self.assertEqual(status, 1)
        self.assertEqual(lines, [
            'dialogs/file/open2_dialog.cpp:1: #include "views/view_area.hpp" runs sideways: '
            "dialogs/ and views/ share layer 13",
            'gui/main_window.cpp:1: #include "views/view_area.hpp" runs upward: '
            "gui/ (layer 12) includes views/ (layer 13)",
            'tests/views/test_view_area.cpp:2: #include "dialogs/file/open2_dialog.hpp" runs sideways: '
            "views/ and dialogs/ share layer 13",
            'views/analyse/circle_dialog.cpp:2: #include "dialogs/file/open2_dialog.hpp" runs sideways: '
            "views/ and dialogs/ share layer 13",
        ])

    def test_a_readme_without_a_layer_list_is_an_error_of_its_own(self):
        tree = Tree({})
        self.addCleanup(tree.close)
        with open(os.path.join(tree.root, "README.md"), "w", encoding="utf-8") as file:
            file.write("# A program\n\n## Layout\n\n- `base/`: not numbered\n")
        self.assertEqual(tree.run(), (2, []))


if __name__ == "__main__":
    unittest.main()
