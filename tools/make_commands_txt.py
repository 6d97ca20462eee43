#!/usr/bin/env python3
"""Writes data/commands.txt, the tree of the List of Commands window, from the vocabulary tables.

Run by hand when the vocabulary changes:
    /usr/bin/python3 tools/make_commands_txt.py > data/commands.txt
    /usr/bin/python3 tools/make_commands_txt.py --check data/commands.txt   # exit 1 when it differs

The tables are read from interpreter/command_vocabulary_data.cpp (the verbs in the order of the
verb table, each code's qualifier combinations and parameter notation, the SET keywords and the
SHOW rows). The file holds one group per verb, separated by empty lines: the first line of a group
is the bare verb when the verb takes a line without qualifiers, otherwise its first combination;
every accepted combination follows. Refused combinations are left out. SHOW lists each of its
codes once, by the first combination written for it: the other spellings of a row only repeat its
qualifier sum. The lines without a verb come first: "@" and a command file.

Parameter words come after a tab: a prompted parameter is named by its prompt (without its default
and its colon, lower case, blanks joined by "_"), an unprompted one by the name its notation gives
it ("names 2 \"Scale Memory\"": scale_memory; "2?" when a line may leave it out), else "value"
(one word) or "text" (the rest of the line). A word is in brackets when a line without it is complete: every parameter
of a code that takes a bare line, a parameter whose prompt is optional, a parameter beyond the
shortest form, one that is never asked for after one that is, and one whose name is marked
optional.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "interpreter", "command_vocabulary_data.cpp")

TOKEN = re.compile(r'\s+|//[^\n]*|/\*.*?\*/|"((?:[^"\\]|\\.)*)"|([A-Za-z_][A-Za-z_0-9:]*)|(-?\d+)|([{},])', re.S)


def tokens(text):
    """The C++ text as tokens: ('s', string) with adjacent literals joined, ('w', word),
    ('n', number), or the punctuation itself."""
    result = []
    position = 0
    while position < len(text):
        match = TOKEN.match(text, position)
        if not match:
            result.append(("?", text[position]))
            position += 1
            continue
        position = match.end()
        if match.group(1) is not None:
            value = match.group(1).replace('\\"', '"').replace("\\\\", "\\")
            if result and result[-1][0] == "s":
                result[-1] = ("s", result[-1][1] + value)
            else:
                result.append(("s", value))
        elif match.group(2) is not None:
            result.append(("w", match.group(2)))
        elif match.group(3) is not None:
            result.append(("n", int(match.group(3))))
        elif match.group(4) is not None:
            result.append((match.group(4), match.group(4)))
    return result


def braced(items, start):
    """The nested lists of the braced initializer that begins at items[start]; and the index after."""
    assert items[start][0] == "{"
    value = []
    i = start + 1
    while items[i][0] != "}":
        kind, text = items[i]
        if kind == "{":
            inner, i = braced(items, i)
            value.append(inner)
            continue
        if kind != ",":
            value.append(text)
        i += 1
    return value, i + 1


def table(text, name):
    """The initializer of the static table of the function Name."""
    at = text.index(f" {name}() {{")
    items = tokens(text[at:])
    first = next(i for i, item in enumerate(items) if item[0] == "{")
    # The first brace opens the function body; the table is the next one.
    second = next(i for i in range(first + 1, len(items)) if items[i][0] == "{")
    return braced(items, second)[0]


def string_constant(text, name):
    match = re.search(rf'{name}\s*=\s*((?:\s*"(?:[^"\\]|\\.)*")+);', text)
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', match.group(1)))


def parameter_words(notation, bare_line):
    """The parameter text of a notation ("W1 R2; asks 1 \\"To\\"") as words."""
    parts = notation.split("; ")
    forms = [form.split() if form != "none" else [] for form in parts[0].split(" or ")]
    none_allowed = any(not form for form in forms) or bare_line
    longest = max(forms, key=len)
    shortest = min(len(form) for form in forms)
    prompts = [None] * len(longest)
    optional = [False] * len(longest)
    names = [None] * len(longest)
    named_optional = [False] * len(longest)
    for part in parts[1:]:
        if part.startswith("names "):
            for number, mark, name in re.findall(r'(\d)(\??) "([^"]*)"', part[6:]):
                names[int(number) - 1] = name
                named_optional[int(number) - 1] = mark == "?"
            continue
        if not part.startswith("asks "):
            continue
        for number, mark, prompt in re.findall(r'(\d)(\??) "([^"]*)"', part[5:]):
            index = min(int(number), len(longest)) - 1
            while index < len(longest) and prompts[index] is not None:
                index += 1
            prompts[index] = prompt
            optional[index] = prompt.startswith("_") or mark == "?"
    words = []
    asked_before = False
    for index, item in enumerate(longest):
        prompt = prompts[index]
        if prompt is not None:
            name = re.sub(r"\s*\[[^\]]*\]", "", prompt.lstrip("_")).rstrip(": ").strip()
            word = "_".join(name.lower().split())
            is_optional = none_allowed or optional[index]
            asked_before = True
        else:
            if names[index] is not None:
                word = "_".join(names[index].lower().split())
            else:
                word = "value" if item[0] == "W" else "text"
            is_optional = none_allowed or index >= shortest or asked_before or named_optional[index]
        words.append(f"[{word}]" if is_optional else word)
    return words


def line(command, notation, bare_line=False):
    words = parameter_words(notation, bare_line)
    return command + ("\t" + " ".join(words) if words else "")


def visible(combination):
    return combination.replace(" (this order only)", "")


def refused_combinations(rejected):
    """The combinations a verb's rejected list refuses, as they are shown (visible): a row may
    list a refused combination as one of its own, and such a form is never offered."""
    return {visible(c) for c in rejected.split(", ")} if rejected else set()


def capitalized(verb):
    return verb[:1].upper() + verb[1:]


def groups(text):
    verbs = table(text, "Verb_Rows")
    show_rows = table(text, "Show_Rows")
    result = [[line("@", f'R1; asks 1 "{string_constant(text, "External_Prompt")}"')]]
    for name, kind, _places, _qualifiers, _illegal, rejected, _checked, rows in verbs:
        verb = capitalized(name)
        refused = refused_combinations(rejected)
        group = []
        if kind == "Rule::Set":
            group.append(line(verb, f'W1; asks 1 "{string_constant(text, "Set_Keyword_Prompt")}"'))
            for keyword, _code, notation in rows:
                group.append(line(f"{verb} {keyword.strip()}", notation))
        elif kind == "Rule::Show":
            plain = next(r for r in show_rows if r[0] == "scale" and r[2] == "none")
            group.append(line(verb, plain[4]))
            for keyword, _sum, combinations, _code, notation in show_rows:
                if combinations == "any qualifiers, or none":
                    group.append(line(f"{verb} {keyword}", notation))
                    continue
                first = visible(combinations.split(", ")[0])
                group.append(line(verb + ("" if first == "none" else first) + f" {keyword}", notation))
        else:
            bare = [r for r in rows if "none" in r[0].split(", ")]
            if bare:
                group.append(line(verb, bare[0][2]))
            for combinations, _code, notation in rows:
                for combination in combinations.split(", "):
                    if combination == "none" or visible(combination) in refused:
                        continue
                    group.append(line(verb + visible(combination), notation))
        result.append(group)
    return result


def commands_file():
    with open(TABLES, encoding="latin-1") as f:
        text = f.read()
    lines = [
        "! commands.txt: the commands of Orvel's command language, for the List of Commands window.",
        "! One group per verb, groups separated by an empty line; after a tab the parameters,",
        "! optional ones in [brackets].",
        "! Written by tools/make_commands_txt.py from the vocabulary tables: change those, not this file.",
    ]
    for group in groups(text):
        lines.append("")
        lines.extend(group)
    return "\n".join(lines) + "\n"


def main(argv):
    text = commands_file()
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], encoding="latin-1", newline="") as f:
            if f.read() != text:
                print(f"{argv[2]} differs from what tools/make_commands_txt.py writes", file=sys.stderr)
                return 1
        return 0
    if len(argv) != 1:
        print("usage: make_commands_txt.py [--check FILE]", file=sys.stderr)
        return 2
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
