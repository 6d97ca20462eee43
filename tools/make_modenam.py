#!/usr/bin/env python3
"""Writes data/modenam.par, Orvel's catalogue of named modes.

Run by hand when the catalogue changes:
    python3 tools/make_modenam.py > data/modenam.par

Every mode is a list of steps of an equal division. A step list is written once: when a mode
is known under several names (the major mode is also Ionian, the thaat Bilaval and melakarta 29)
the names go into one entry, separated by commas, in the order they are added here. The 72
melakartas are built from their numbering scheme; the other modes are written out or made as
rotations of their parent scale.
"""

import sys

CAPACITY = 400
MAX_MODE_SIZE = 72

entries = []  # [steps tuple, [names]]
by_steps = {}


def add(steps, *names):
    steps = tuple(steps)
    if steps in by_steps:
        known = by_steps[steps][1]
        known.extend(n for n in names if n not in known)
    else:
        entry = [steps, list(names)]
        by_steps[steps] = entry
        entries.append(entry)


def rotation(steps, k):
    return steps[k:] + steps[:k]


def add_modes(parent, names):
    """The rotations of Parent from its first step on, each with its names (None: skipped)."""
    for k, mode_names in enumerate(names):
        if mode_names:
            add(rotation(parent, k), *mode_names)


def from_degrees(degrees, division):
    points = list(degrees) + [division]
    return tuple(b - a for a, b in zip(points, points[1:]))


# ---- 12 equal steps ---------------------------------------------------------------------------

DIATONIC_NAMES = [
    ["Major", "Ionian"],
    ["Dorian"],
    ["Phrygian"],
    ["Lydian"],
    ["Mixolydian"],
    ["Minor", "Aeolian", "Natural minor"],
    ["Locrian"],
]


def diatonic(tone, semitone):
    return (tone, tone, semitone, tone, tone, tone, semitone)


add_modes(diatonic(2, 1), DIATONIC_NAMES)

add_modes((2, 1, 2, 2, 1, 3, 1), [
    ["Harmonic minor"],
    ["Locrian natural 6", "Locrian #6"],
    ["Ionian augmented", "Ionian #5"],
    ["Ukrainian Dorian", "Romanian minor", "Dorian #4"],
    ["Phrygian dominant", "Spanish Phrygian", "Freygish"],
    ["Lydian #2"],
    ["Ultralocrian", "Altered diminished"],
])

add_modes((2, 1, 2, 2, 2, 2, 1), [
    ["Melodic minor", "Jazz minor"],
    ["Dorian b2", "Phrygian #6"],
    ["Lydian augmented", "Lydian #5"],
    ["Lydian dominant", "Acoustic", "Overtone"],
    ["Mixolydian b6", "Aeolian dominant"],
    ["Locrian #2", "Half-diminished", "Aeolian b5"],
    ["Altered", "Super-Locrian"],
])

add_modes((2, 2, 1, 2, 1, 3, 1), [
    ["Harmonic major"],
    ["Dorian b5"],
    ["Phrygian b4"],
    ["Lydian b3"],
    ["Mixolydian b2"],
    ["Lydian augmented #2"],
    ["Locrian bb7"],
])

add_modes((1, 3, 1, 2, 1, 3, 1), [
    ["Double harmonic", "Byzantine", "Arabic"],
    ["Lydian #2 #6"],
    ["Ultraphrygian"],
    ["Hungarian minor", "Gypsy minor", "Double harmonic minor"],
    ["Oriental"],
    ["Ionian #2 #5"],
    ["Locrian bb3 bb7"],
])

add_modes((1, 2, 2, 2, 2, 2, 1), [
    ["Neapolitan major"],
    ["Leading whole-tone"],
    ["Lydian augmented dominant"],
    ["Lydian minor"],
    ["Major Locrian", "Arabian"],
])
add((1, 2, 2, 2, 1, 3, 1), "Neapolitan minor")
add((3, 1, 2, 1, 2, 1, 2), "Hungarian major")
add((1, 3, 2, 1, 2, 1, 2), "Romanian major")
add((1, 3, 2, 2, 2, 1, 1), "Enigmatic")
add((1, 3, 1, 1, 2, 3, 1), "Persian")

# Pentatonic scales.
add_modes((2, 2, 3, 2, 3), [
    ["Major pentatonic", "Gong"],
    ["Suspended pentatonic", "Egyptian", "Shang"],
    ["Jue"],
    ["Zhi", "Yo"],
    ["Minor pentatonic", "Yu"],
])
add((2, 2, 3, 3, 2), "Dominant pentatonic")
add((2, 1, 4, 1, 4), "Hirajoshi")
add((1, 4, 1, 4, 2), "Iwato")
add((1, 4, 2, 1, 4), "In", "Miyako-bushi")
add((2, 1, 4, 2, 3), "Kumoi")
add((1, 4, 2, 3, 2), "Insen")
add((4, 1, 2, 4, 1), "Ryukyu", "Okinawan")

# Hexatonic scales.
add((3, 2, 1, 1, 3, 2), "Blues", "Minor blues")
add((2, 1, 1, 3, 2, 3), "Major blues")
add((2, 2, 2, 2, 2, 2), "Whole tone", "Messiaen mode 1")
add((3, 1, 3, 1, 3, 1), "Augmented", "Augmented hexatonic")
add((1, 3, 1, 3, 1, 3), "Augmented inverse", "Augmented hexatonic inverse")
add((2, 2, 2, 3, 1, 2), "Prometheus")
add((1, 3, 2, 1, 3, 2), "Tritone")

# Octatonic scales and the other modes of limited transposition.
add((2, 1, 2, 1, 2, 1, 2, 1), "Whole-half diminished", "Octatonic whole-half")
add((1, 2, 1, 2, 1, 2, 1, 2), "Half-whole diminished", "Octatonic half-whole", "Dominant diminished",
    "Messiaen mode 2")
add((2, 1, 1, 2, 1, 1, 2, 1, 1), "Messiaen mode 3")
add((1, 1, 3, 1, 1, 1, 3, 1), "Messiaen mode 4")
add((1, 4, 1, 1, 4, 1), "Messiaen mode 5")
add((2, 2, 1, 1, 2, 2, 1, 1), "Messiaen mode 6")
add((1, 1, 1, 2, 1, 1, 1, 1, 2, 1), "Messiaen mode 7")

# Bebop scales: a seven-note scale with one passing note.
add((2, 2, 1, 2, 2, 1, 1, 1), "Bebop dominant")
add((2, 2, 1, 2, 1, 1, 2, 1), "Bebop major")
add((2, 1, 1, 1, 2, 2, 1, 2), "Bebop Dorian")
add((2, 1, 2, 2, 1, 1, 2, 1), "Bebop melodic minor")
add((2, 1, 2, 2, 1, 2, 1, 1), "Bebop harmonic minor")

add((1,) * 12, "Chromatic")

# The ten thaats of Hindustani music, by their degrees.
THAATS = [
    ("Bilaval", (0, 2, 4, 5, 7, 9, 11)),
    ("Khamaj", (0, 2, 4, 5, 7, 9, 10)),
    ("Kafi", (0, 2, 3, 5, 7, 9, 10)),
    ("Asavari", (0, 2, 3, 5, 7, 8, 10)),
    ("Bhairavi", (0, 1, 3, 5, 7, 8, 10)),
    ("Kalyan", (0, 2, 4, 6, 7, 9, 11)),
    ("Bhairav", (0, 1, 4, 5, 7, 8, 11)),
    ("Marwa", (0, 1, 4, 6, 7, 9, 11)),
    ("Poorvi", (0, 1, 4, 6, 7, 8, 11)),
    ("Todi", (0, 1, 3, 6, 7, 8, 11)),
]
for name, degrees in THAATS:
    add(from_degrees(degrees, 12), name)

# The 72 melakartas of Carnatic music. Numbers 1 to 36 have the lower madhyama (5 semitones),
# 37 to 72 the higher one (6); each half has six chakras of six ragas. The chakra fixes rishabha
# and gandhara, the place in the chakra dhaivata and nishada.
MELAKARTA_NAMES = [
    "Kanakangi", "Ratnangi", "Ganamurti", "Vanaspati", "Manavati", "Tanarupi",
    "Senavati", "Hanumatodi", "Dhenuka", "Natakapriya", "Kokilapriya", "Rupavati",
    "Gayakapriya", "Vakulabharanam", "Mayamalavagowla", "Chakravakam", "Suryakantam", "Hatakambari",
    "Jhankaradhwani", "Natabhairavi", "Keeravani", "Kharaharapriya", "Gourimanohari", "Varunapriya",
    "Mararanjani", "Charukesi", "Sarasangi", "Harikambhoji", "Dheerasankarabharanam", "Naganandini",
    "Yagapriya", "Ragavardhini", "Gangeyabhushani", "Vagadheeswari", "Shulini", "Chalanata",
    "Salagam", "Jalarnavam", "Jhalavarali", "Navaneetam", "Pavani", "Raghupriya",
    "Gavambhodi", "Bhavapriya", "Shubhapantuvarali", "Shadvidamargini", "Suvarnangi", "Divyamani",
    "Dhavalambari", "Namanarayani", "Kamavardhini", "Ramapriya", "Gamanashrama", "Vishwambari",
    "Shamalangi", "Shanmukhapriya", "Simhendramadhyamam", "Hemavati", "Dharmavati", "Neetimati",
    "Kantamani", "Rishabhapriya", "Latangi", "Vachaspati", "Mechakalyani", "Chitrambari",
    "Sucharitra", "Jyotiswarupini", "Dhatuvardhani", "Nasikabhushani", "Kosalam", "Rasikapriya",
]
RI_GA = [(1, 2), (1, 3), (1, 4), (2, 3), (2, 4), (3, 4)]
DHA_NI = [(8, 9), (8, 10), (8, 11), (9, 10), (9, 11), (10, 11)]
for number in range(1, 73):
    index = number - 1
    ma = 5 if index < 36 else 6
    ri, ga = RI_GA[(index % 36) // 6]
    dha, ni = DHA_NI[index % 6]
    add(from_degrees((0, ri, ga, ma, 7, dha, ni), 12), MELAKARTA_NAMES[index], "Melakarta %d" % number)

# ---- 24 equal steps: the maqam families in quarter tones -------------------------------------

add((4, 3, 3, 4, 4, 3, 3), "Rast")
add((3, 3, 4, 4, 2, 4, 4), "Bayati")
add((2, 6, 2, 4, 2, 4, 4), "Hijaz")
add((3, 3, 2, 6, 2, 4, 4), "Saba")
add((3, 4, 4, 3, 3, 4, 3), "Sikah")
add((4, 2, 4, 4, 2, 6, 2), "Nahawand")
add((2, 4, 4, 4, 2, 4, 4), "Kurd")
add((4, 4, 2, 4, 4, 4, 2), "Ajam")
add((4, 2, 6, 2, 4, 2, 4), "Nikriz")
add((2, 6, 2, 4, 2, 6, 2), "Hijaz Kar")
add((4, 3, 3, 4, 2, 6, 2), "Suznak")

# ---- The diatonic modes in other equal divisions ----------------------------------------------

for tone, semitone in [(3, 1), (3, 2), (4, 1), (5, 3), (9, 4)]:
    add_modes(diatonic(tone, semitone), DIATONIC_NAMES)

# ---- Equal scales and the Bohlen-Pierce scale -------------------------------------------------

add((1,) * 5, "Equal pentatonic", "Slendro")
add((1,) * 7, "Equal heptatonic", "Thai")
# 13 equal divisions of the twelfth 3/1.
add((2, 1, 1, 2, 1, 2, 1, 2, 1), "Lambda", "Bohlen-Pierce Lambda")


STEP_CHARACTERS = set("0123456789[]- \t")


def line_of(steps, names):
    name = ", ".join(names)
    text = " ".join(str(s) for s in steps)
    # A name that holds "#" or would begin with a character of a step list follows a "#".
    if "#" in name or name[0] in STEP_CHARACTERS:
        return text + " #" + name
    return text + " " + name


def main():
    assert len(entries) <= CAPACITY
    assert max(len(steps) for steps, _ in entries) <= MAX_MODE_SIZE
    out = sys.stdout
    out.write("! modenam.par: the named modes of Orvel.\n")
    out.write("!\n")
    out.write("! The first data line is the number of entries that may be read, the second the largest\n")
    out.write("! number of steps an entry may have. Every further line up to an empty one is a mode: its\n")
    out.write("! steps in units of an equal division (the division is their sum), then its names,\n")
    out.write("! separated by commas. Steps and names are parted by a \"#\" when a name holds one. A name\n")
    out.write("! ending in a backslash continues on the next line. Lines beginning with \"!\" are comments.\n")
    out.write("! Written by tools/make_modenam.py.\n")
    out.write("%d\n%d\n" % (CAPACITY, MAX_MODE_SIZE))
    for steps, names in entries:
        line = line_of(steps, names)
        assert len(line) <= 256, line
        out.write(line + "\n")


main()
