#!/usr/bin/env python3
"""Writes the help file data/help.htm and its one-page form data/document.html.

Run by hand when the vocabulary tables or the help texts change:
    /usr/bin/python3 tools/make_help.py                 # writes both files
    /usr/bin/python3 tools/make_help.py --check         # exit 1 when either differs

The frame comes from the vocabulary tables (interpreter/command_vocabulary_data.cpp, read with
the parser of tools/make_commands_txt.py): one topic per verb, named by the verb in capitals, with
one sub-entry per qualifier word (per keyword for SET, per keyword and qualifier word for SHOW),
each under an anchor VERB_WORD and headed by a line "VERB WORD" and the command forms that begin
with it. The words come from tools/help_topics.txt, written by hand:

    == NAME [usage]    a topic: a verb of the tables, or a subject of its own ("Pitches", "@");
                       the usage (the rest of its first line) is taken from the tables when
                       none is written
    text lines         the topic's description; an empty line separates paragraphs
    -- word            the description of the sub-entry of that qualifier or keyword
    -- * TOPIC         sub-entries without a text take the text of TOPIC's sub-entry of the
                       same word (verbs that share their commands)
    # ...              a comment line (only at the start of a line)

Every verb must have a topic; a sub-entry without a text is written with its forms only. Texts
are plain: "<", ">" and "&" are written as character references, so the reader shows them as
they are. A line of the help file stays well below the reader's 512 characters.

help.htm, as the help reader takes it: the count line "<! --N-->" announcing the topics, each
topic starting at its first line that is not empty once the tags are removed and ending before a
line "<! --~-->"; the page's heading lies in an excluded block, so that a browser shows it but
the reader never does.
"""

import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_commands_txt as tables  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEXTS = os.path.join(ROOT, "tools", "help_topics.txt")
HELP = os.path.join(ROOT, "data", "help.htm")
DOCUMENT = os.path.join(ROOT, "data", "document.html")

# Table words cut to eleven characters, written out in full in the help (the language takes the
# full word as well as the cut one; the reader finds the full word by its beginning).
FULL_WORDS = {
    "exponentiat": "exponentiate",
    "stringlengt": "stringlength",
    "map_frequen": "map_frequency",
    "differentia": "differential",
    "inv_interva": "inv_interval",
    "superpartic": "superparticular",
    "nonsuperpar": "nonsuperparticular",
    "superstella": "superstellated",
    "subc_harmon": "subc_harmonic",
    "sub1_geomet": "sub1_geometric",
    "sub2_geomet": "sub2_geometric",
    "first_gener": "first_generator",
    "limit_consi": "limit_consistent",
}

# At most this many forms are listed under a sub-entry; the List of Commands has them all.
MOST_FORMS = 8


def full(word):
    return FULL_WORDS.get(word, word)


class Topic:
    def __init__(self, name):
        self.name = name          # as shown: "ADD", "Pitches", "@"
        self.usage = ""           # the rest of the first line
        self.text = []            # description lines
        self.entries = []         # [word, forms, text lines]


def read_texts():
    topics = {}
    order = []
    current = None
    entry = None
    with open(TEXTS, encoding="latin-1") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip()
            if line.startswith("#"):
                continue
            if line.startswith("== "):
                name, _, usage = line[3:].strip().partition(" ")
                if name in topics:
                    raise SystemExit(f"{TEXTS}:{number}: topic {name} twice")
                current = {"text": [], "entries": {}, "line": number, "usage": usage.strip()}
                topics[name] = current
                order.append(name)
                entry = None
            elif line.startswith("-- "):
                if current is None:
                    raise SystemExit(f"{TEXTS}:{number}: sub-entry outside a topic")
                if line.startswith("-- * "):
                    current["same_as"] = line[5:].strip()
                    entry = None
                    continue
                word = line[3:].strip().lower()
                if word in current["entries"]:
                    raise SystemExit(f"{TEXTS}:{number}: sub-entry {word} twice")
                entry = []
                current["entries"][word] = entry
            elif current is not None:
                (entry if entry is not None else current["text"]).append(line)
    for value in topics.values():
        for lines in [value["text"], *value["entries"].values()]:
            while lines and not lines[-1]:
                lines.pop()
            while lines and not lines[0]:
                lines.pop(0)
    return topics, order


def form(command, notation):
    words = tables.parameter_words(notation, False)
    return command + (" " + " ".join(words) if words else "")


def verb_frames(text):
    """Per verb (lower case, as in the tables): its usage and its sub-entries (word, forms)."""
    frames = {}
    show_rows = tables.table(text, "Show_Rows")
    show_qualifiers = [q.split()[0] for q in tables.string_constant(text, "Show_Qualifiers").split(", ")]
    show_keywords = [k.split()[0] for k in tables.string_constant(text, "Show_Keywords").split(", ")]
    for name, kind, _places, qualifiers, _illegal, rejected, _checked, rows in tables.table(text, "Verb_Rows"):
        words = []
        forms = {}
        usage = ""
        if kind == "Rule::Set":
            usage = "keyword [value]"
            for keyword, _code, notation in rows:
                keyword = keyword.strip()
                words.append(keyword)
                forms[keyword] = [form(f"{name} {full(keyword)}", notation)]
        elif kind == "Rule::Show":
            plain = next(r for r in show_rows if r[0] == "scale" and r[2] == "none")
            usage = "[/qualifiers] [keyword] " + " ".join(tables.parameter_words(plain[4], False))
            for word in show_keywords + show_qualifiers:
                if word not in words:
                    words.append(word)
                    forms[word] = []
            for keyword, _sum, combinations, _code, notation in show_rows:
                if combinations == "any qualifiers, or none":
                    forms[keyword].append(form(f"{name} {full(keyword)}", notation))
                    continue
                for combination in combinations.split(", "):
                    combination = tables.visible(combination)
                    shown = form(name + ("" if combination == "none" else combination) + " " + full(keyword), notation)
                    forms[keyword].append(shown)
                    for qualifier in combination.strip("/").split("/"):
                        if qualifier in forms and qualifier != "none":
                            forms[qualifier].append(shown)
        else:
            refused = tables.refused_combinations(rejected)
            words = [q.split()[0] for q in qualifiers.split(", ")] if qualifiers else []
            forms = {w: [] for w in words}
            for combinations, _code, notation in rows:
                for combination in combinations.split(", "):
                    combination = tables.visible(combination)
                    if combination in refused:
                        continue
                    if combination == "none":
                        usage = " ".join(tables.parameter_words(notation, False))
                        continue
                    first = combination.strip("/").split("/")[0]
                    if first in forms:
                        forms[first].append(form(name + combination, notation))
            if not usage and words:
                usage = "/qualifier ..."
        # A word that begins another comes before it, so that looking up the shorter word finds
        # its own sub-entry first.
        ordered = []
        for word in words:
            at = next((i for i, w in enumerate(ordered) if full(w).startswith(full(word))), len(ordered))
            ordered.insert(at, word)
        entries = []
        for word in ordered:
            seen = []
            for shown in forms.get(word, []):
                if shown not in seen:
                    seen.append(shown)
            # SHOW: the forms of the keyword itself first, then those that take it as a qualifier.
            own = [f for f in seen if f.split(" ")[1:2] == [full(word)]]
            entries.append((word, own + [f for f in seen if f not in own]))
        frames[name] = (usage, entries)
    return frames


def build():
    with open(tables.TABLES, encoding="latin-1") as f:
        text = f.read()
    frames = verb_frames(text)
    texts, order = read_texts()
    topics = []
    missing = [verb for verb in frames if full(verb).upper() not in texts]
    if missing:
        raise SystemExit("help_topics.txt: no topic for " + ", ".join(missing))
    verb_of = {full(verb).upper(): verb for verb in frames}
    for name in order:
        source = texts[name]
        topic = Topic(name)
        topic.text = source["text"]
        topic.usage = source["usage"]
        if name in verb_of:
            usage, entries = frames[verb_of[name]]
            topic.usage = source["usage"] or usage
            known = {full(w) for w, _ in entries} | {w for w, _ in entries}
            unknown = [w for w in source["entries"] if w not in known]
            if unknown:
                raise SystemExit(f"help_topics.txt: {name} has no qualifier or keyword " + ", ".join(unknown))
            for word, forms in entries:
                lines = source["entries"].get(full(word), source["entries"].get(word, []))
                if not lines and source.get("same_as"):
                    other = texts[source["same_as"]]["entries"]
                    lines = other.get(full(word), other.get(word, []))
                topic.entries.append([full(word), forms, lines])
        elif source["entries"]:
            raise SystemExit(f"help_topics.txt: subject {name} has sub-entries")
        topics.append(topic)
    return topics


def anchor(topic, word=None):
    key = topic.name if word is None else f"{topic.name}_{word.upper()}"
    return key.replace(" ", "_")


def paragraphs_htm(lines):
    out = []
    start = True
    for line in lines:
        if not line:
            out.append("")
            start = True
            continue
        out.append(("<p>" if start else "") + html.escape(line, quote=False))
        start = False
    return out


def forms_shown(forms):
    shown = forms[:MOST_FORMS]
    more = len(forms) - len(shown)
    return shown, more


def help_htm(topics):
    out = [
        "<html>",
        "<head>",
        '<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">',
        "<title>Orvel help</title>",
        "</head>",
        "<body>",
        f"<! --{len(topics)}-->",
        "<! --exclude>",
        "<h1>Orvel help</h1>",
        "<p>One topic for each command and for a few subjects. Orvel's HELP command and its help",
        'window read this file; <a href="document.html">document.html</a> holds the same text as one page.',
        "<! --/exclude>",
    ]
    for topic in topics:
        out.append(f'<a name="{anchor(topic)}"></a>')
        first = topic.name + (" " + topic.usage if topic.usage else "")
        out.append(f"<h3>{html.escape(first, quote=False)}</h3>")
        out.extend(paragraphs_htm(topic.text))
        for word, forms, lines in topic.entries:
            out.append("")
            out.append(f'<a name="{anchor(topic, word)}"></a>')
            out.append(f"<h4>{topic.name} {word.upper()}</h4>")
            shown, more = forms_shown(forms)
            for f in shown:
                out.append("<br>  " + html.escape(f, quote=False))
            if more:
                out.append(f"<br>  (and {more} more forms: see the List of Commands)")
            out.extend(paragraphs_htm(lines))
        out.append("<! --~-->")
    out.extend(["</body>", "</html>"])
    return "\n".join(out) + "\n"


def document_html(topics):
    e = lambda s: html.escape(s, quote=True)  # noqa: E731
    out = [
        '<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN" "http://www.w3.org/TR/html4/strict.dtd">',
        "<html>",
        "<head>",
        '<meta http-equiv="Content-Type" content="text/html; charset=iso-8859-1">',
        "<title>Orvel help, all topics</title>",
        '<style type="text/css">',
        "body { font-family: sans-serif; max-width: 50em; margin: 1em auto; }",
        "pre { background: #f2f2f2; padding: 0.3em; }",
        "h2 { border-top: 1px solid #999; padding-top: 0.5em; }",
        "</style>",
        "</head>",
        "<body>",
        "<h1>Orvel help</h1>",
        "<p>All of Orvel's help on one page: every command of the command language, with its",
        "qualifiers, and the subjects that the help window names. The same text is in",
        '<a href="help.htm">help.htm</a>, the file that the HELP command and the help window read.',
        'Making MIDI and WAVE files from a scale is shown in <a href="hexample.html">hexample.html</a>.</p>',
        "<h2>Contents</h2>",
        "<p>",
    ]
    out.append(" |\n".join(f'<a href="#{e(anchor(t))}">{e(t.name)}</a>' for t in topics))
    out.append("</p>")
    for topic in topics:
        first = topic.name + (" " + topic.usage if topic.usage else "")
        out.append(f'<h2><a name="{e(anchor(topic))}">{e(topic.name)}</a></h2>')
        out.append(f"<pre>{e(first)}</pre>")
        out.extend(paragraphs_page(topic.text))
        for word, forms, lines in topic.entries:
            out.append(f'<h3><a name="{e(anchor(topic, word))}">{e(topic.name)} {e(word.upper())}</a></h3>')
            shown, more = forms_shown(forms)
            if shown:
                out.append("<pre>" + "\n".join(e(f) for f in shown) + "</pre>")
            if more:
                out.append(f"<p>And {more} more forms: see the List of Commands.</p>")
            out.extend(paragraphs_page(lines))
        out.append(f'<p><a href="help.htm#{e(anchor(topic))}">{e(topic.name)} in help.htm</a></p>')
    out.extend(["</body>", "</html>"])
    return "\n".join(out) + "\n"


def paragraphs_page(lines):
    out = []
    paragraph = []
    for line in lines + [""]:
        if line:
            paragraph.append(html.escape(line, quote=False))
        elif paragraph:
            out.append("<p>" + "\n".join(paragraph) + "</p>")
            paragraph = []
    return out


def main(argv):
    topics = build()
    files = {HELP: help_htm(topics), DOCUMENT: document_html(topics)}
    if len(argv) == 2 and argv[1] == "--check":
        status = 0
        for path, content in files.items():
            with open(path, encoding="latin-1", newline="") as f:
                if f.read() != content:
                    print(f"{path} differs from what tools/make_help.py writes", file=sys.stderr)
                    status = 1
        return status
    if len(argv) != 1:
        print("usage: make_help.py [--check]", file=sys.stderr)
        return 2
    for path, content in files.items():
        with open(path, "w", encoding="latin-1", newline="") as f:
            f.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
