#!/usr/bin/env python3
"""Writes the phrase lists of the safety data sheet from two tables kept in tools/phrases/.

    python3 tools/gen_phrases.py           # write the lists
    python3 tools/gen_phrases.py --check   # compare the shipped lists with the tables

Reads (UTF-8, fields separated by tabs; empty lines and lines starting with "#" skipped):
- tools/phrases/statements.tsv: code, Norwegian text, sources. The H and EUH statements go to
  rsetn.dat, the P statements to ssetn.dat.
- tools/phrases/sections.tsv: list file, Norwegian sentence, sources. Each sentence goes to its
  file (hfare.dat, bfare.dat, fhjelp.dat, ftiltak.dat, lagring.dat, destruer.dat).
The source keys are those named in data/SOURCES.md.

Output: data/dats/datfiles/fastedit/<file>, Windows-1252 with CR LF line ends, one phrase a
line in the order of the table. A statement line is the code, a blank, the text and a blank;
a sentence line is the sentence and a blank (the phrase window joins the phrases it hands over
without a separator). A line holds at most 253 characters, as the phrase window reads them.

The tables are checked before anything is written: codes well formed, each once, in order
(H before EUH, single statements before combined ones, by number), every part of a combined
statement present on its own, texts without stray blanks, Windows-1252 text only, every source
key known. Python 3 standard library only.
"""
import os
import re
import sys

LINE_MAX = 253  # the phrase window reads a line up to this many characters
SOURCE_KEYS = {"no1", "no2"}              # public Norwegian statement texts
SECTION_SOURCE_KEYS = {"sds1", "sds2", "lbl"}  # public safety data sheet texts
SECTION_FILES = ("hfare.dat", "bfare.dat", "fhjelp.dat", "ftiltak.dat", "lagring.dat",
                 "destruer.dat")
SECTION_MIN, SECTION_MAX = 10, 30  # sentences in each section list

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "tools", "phrases")
FOLDER = os.path.join(ROOT, "data", "dats", "datfiles", "fastedit")

PART = re.compile(r"(H|EUH|P)(\d{3})([A-Za-z]{0,2})$")
PREFIX_RANK = {"H": 0, "EUH": 1, "P": 0}


def read_table(path, fields):
    """The rows of a table as (line number, fields)."""
    rows, problems = [], []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != fields:
                problems.append(f"{os.path.basename(path)} line {number}: {len(cells)} fields, "
                                f"not {fields}")
                continue
            rows.append((number, cells))
    return rows, problems


def parts_of(code):
    """The parts of a code as (prefix, number, suffix), or None when it is not well formed."""
    parts = []
    for piece in code.split("+"):
        m = PART.match(piece)
        if not m:
            return None
        parts.append((m.group(1), int(m.group(2)), m.group(3)))
    if len({p[0] for p in parts}) != 1:
        return None
    return parts


def order_key(parts):
    """Where a statement stands in its file: H before EUH, single before combined, by number."""
    return (PREFIX_RANK[parts[0][0]], len(parts) > 1, tuple(p[1] for p in parts))


def check_text(where, text):
    problems = []
    if not text:
        problems.append(f"{where}: empty text")
    elif text != text.strip() or "  " in text:
        problems.append(f"{where}: stray blanks in {text!r}")
    if any(ord(c) < 32 for c in text) or "|" in text:
        problems.append(f"{where}: control character or '|' in {text!r}")
    try:
        text.encode("cp1252")
    except UnicodeEncodeError as e:
        problems.append(f"{where}: not Windows-1252: {text[e.start:e.end]!r}")
    return problems


def check_sources(where, field, known):
    keys = [] if field == "-" else field.split(",")
    unknown = [k for k in keys if k not in known]
    return [f"{where}: unknown source {k!r}" for k in unknown] + (
        [f"{where}: no source"] if not keys and known is SECTION_SOURCE_KEYS else [])


def statement_lists(rows):
    """rsetn.dat and ssetn.dat as lists of lines, and the problems found."""
    problems, seen, texts = [], set(), {}
    files = {"rsetn.dat": [], "ssetn.dat": []}
    last_key = {"rsetn.dat": None, "ssetn.dat": None}
    for number, (code, text, sources) in rows:
        where = f"statements.tsv line {number} ({code})"
        parts = parts_of(code)
        if parts is None:
            problems.append(f"{where}: code not well formed")
            continue
        problems += check_text(where, text)
        problems += check_sources(where, sources, SOURCE_KEYS)
        if code in seen:
            problems.append(f"{where}: code twice")
        seen.add(code)
        texts[code] = text
        if len(parts) > 1:
            for piece in code.split("+"):
                if piece not in texts:
                    problems.append(f"{where}: part {piece} not listed before it on its own")
        name = "ssetn.dat" if parts[0][0] == "P" else "rsetn.dat"
        key = order_key(parts)
        if last_key[name] is not None and key < last_key[name]:
            problems.append(f"{where}: out of order")
        last_key[name] = key
        line = f"{code} {text} "
        if len(line.encode("cp1252", "replace")) > LINE_MAX:
            problems.append(f"{where}: line longer than {LINE_MAX} characters")
        files[name].append(line)
    return files, problems


def section_lists(rows):
    """The section sentence lists as lists of lines, and the problems found."""
    problems = []
    files = {name: [] for name in SECTION_FILES}
    for number, (name, sentence, sources) in rows:
        where = f"sections.tsv line {number}"
        if name not in files:
            problems.append(f"{where}: unknown list {name!r}")
            continue
        problems += check_text(where, sentence)
        problems += check_sources(where, sources, SECTION_SOURCE_KEYS)
        line = f"{sentence} "
        if line in files[name]:
            problems.append(f"{where}: sentence twice in {name}")
        if len(line.encode("cp1252", "replace")) > LINE_MAX:
            problems.append(f"{where}: line longer than {LINE_MAX} characters")
        files[name].append(line)
    for name, lines in files.items():
        if not SECTION_MIN <= len(lines) <= SECTION_MAX:
            problems.append(f"{name}: {len(lines)} sentences, not {SECTION_MIN}-{SECTION_MAX}")
    return files, problems


def file_bytes(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def main(argv):
    check_only = argv[1:] == ["--check"]
    if argv[1:] and not check_only:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    statements, problems = read_table(os.path.join(TABLES, "statements.tsv"), 3)
    sections, more = read_table(os.path.join(TABLES, "sections.tsv"), 3)
    problems += more
    files, more = statement_lists(statements)
    problems += more
    section_files, more = section_lists(sections)
    problems += more
    files.update(section_files)
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    differ = []
    for name, lines in files.items():
        path = os.path.join(FOLDER, name)
        data = file_bytes(lines)
        if check_only:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        differ.append(name)
            except OSError:
                differ.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if differ:
        print("not as the tables give them (run python3 tools/gen_phrases.py): "
              + ", ".join(differ), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
