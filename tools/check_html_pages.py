#!/usr/bin/env python3
"""Checks the HTML pages that Orvel ships in data/: help.htm, document.html and hexample.html.

    /usr/bin/python3 tools/check_html_pages.py DATA_DIR

Each page must be read by xmllint's HTML parser (Debian libxml2-utils) without a single error or
warning: xmllint reports problems on its error output but ends with status 0, so any output
fails the check. Python's HTML parser then reads each page too, and every link to a page of
data/ must name a page and an anchor that exist. Exit status 1 names what is wrong.
"""

import html.parser
import os
import subprocess
import sys

PAGES = ["help.htm", "document.html", "hexample.html"]


class Links(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.anchors = set()
        self.links = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "a" and attrs.get("name"):
            self.anchors.add(attrs["name"])
        if attrs.get("id"):
            self.anchors.add(attrs["id"])
        if tag == "a" and attrs.get("href"):
            self.links.append((attrs["href"], self.getpos()[0]))


def main(argv):
    if len(argv) != 2:
        print("usage: check_html_pages.py DATA_DIR", file=sys.stderr)
        return 2
    data = argv[1]
    problems = []
    parsed = {}
    for page in PAGES:
        path = os.path.join(data, page)
        if not os.path.isfile(path):
            problems.append(f"{page}: missing")
            continue
        run = subprocess.run(["xmllint", "--html", "--noout", path], capture_output=True, text=True)
        if run.returncode != 0 or run.stdout or run.stderr:
            problems.append(f"{page}: xmllint --html: status {run.returncode}\n{run.stdout}{run.stderr}")
        with open(path, encoding="latin-1") as f:
            reader = Links()
            reader.feed(f.read())
            reader.close()
        parsed[page] = reader
    for page, reader in parsed.items():
        for href, line in reader.links:
            if "://" in href or href.startswith("mailto:"):
                continue
            target, _, fragment = href.partition("#")
            target = target or page
            if target not in parsed:
                if not os.path.exists(os.path.join(data, target)):
                    problems.append(f"{page}:{line}: link to a missing page {href}")
                continue
            if fragment and fragment not in parsed[target].anchors:
                problems.append(f"{page}:{line}: link to a missing anchor {href}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
