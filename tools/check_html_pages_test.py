#!/usr/bin/env python3
"""Tests of check_html_pages.py on small folders of pages of its own: it passes clean pages whose
links resolve, and names the page of each parser complaint, missing page, broken link and
missing anchor."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_html_pages  # noqa: E402

PAGE = """<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN" "http://www.w3.org/TR/html4/strict.dtd">
<html><head><title>{title}</title></head>
<body>
{body}
</body></html>
"""

GOOD = {
    "help.htm": PAGE.format(title="help", body='<p><a name="SHOW"></a>SHOW</p>'),
    "document.html": PAGE.format(title="all", body='<p><a href="help.htm#SHOW">show</a> <a href="#top">top</a>'
                                 ' <a name="top"></a> <a href="https://example.org/">out</a></p>'),
    "hexample.html": PAGE.format(title="example", body='<p><a href="document.html">all</a></p>'),
}


def run(pages):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in pages.items():
            with open(os.path.join(folder, name), "w", encoding="latin-1") as f:
                f.write(text)
        errors = io.StringIO()
        with contextlib.redirect_stderr(errors):
            status = check_html_pages.main(["check_html_pages.py", folder])
        return status, errors.getvalue()


class CheckHtmlPages(unittest.TestCase):
    def test_clean_pages_pass(self):
        self.assertEqual(run(GOOD), (0, ""))

    def test_each_fault_is_named(self):
        cases = [
            ("a parser complaint", {"hexample.html": PAGE.format(title="x", body="<p><b>bold</i></p>")},
             "hexample.html: xmllint --html"),
            ("an unknown tag", {"hexample.html": PAGE.format(title="x", body="<zz>text</zz>")},
             "hexample.html: xmllint --html"),
            ("a missing page", {"hexample.html": None}, "hexample.html: missing"),
            ("a link to a missing page", {"hexample.html": PAGE.format(title="x", body='<p><a href="nope.html">x</a></p>')},
             "link to a missing page nope.html"),
            ("a missing anchor", {"document.html": PAGE.format(title="x", body='<p><a href="help.htm#SET">x</a></p>')},
             "link to a missing anchor help.htm#SET"),
        ]
        for name, change, message in cases:
            with self.subTest(name):
                pages = dict(GOOD)
                for page, text in change.items():
                    if text is None:
                        del pages[page]
                    else:
                        pages[page] = text
                status, errors = run(pages)
                self.assertEqual(status, 1, errors)
                self.assertIn(message, errors)


if __name__ == "__main__":
    unittest.main()
