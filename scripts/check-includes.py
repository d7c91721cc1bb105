#!/usr/bin/env python3
"""Fails on any #include in src/ that docs/architecture.md does not allow.

Two tables of that page are the rules: "Which folder may include which" (the folders of src/)
and "Which window folder may include which" (the folders of src/ui/). A file's own folder is the
first folder under src/, or under src/ui/ for the windows; an include names the folder it takes
from by its first one or two path parts.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
NAME = re.compile(r"`([^`]+)`")


def table_after(text, heading):
    """The rows of the first table after the heading: {first cell: names in the second}."""
    start = text.find(heading)
    if start < 0:
        sys.exit(f"check-includes: no section '{heading}' in docs/architecture.md")
    rules = {}
    for line in text[start:].splitlines()[1:]:
        if line.startswith("#"):
            break
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 2 or not line.startswith("|"):
            continue
        folder = NAME.findall(cells[0])
        if len(folder) == 1:
            rules[folder[0].rstrip("/")] = {name.rstrip("/") for name in NAME.findall(cells[1])}
    if not rules:
        sys.exit(f"check-includes: the table after '{heading}' has no rows")
    return rules


def folder_of(parts):
    """The rule folder of a path inside src/: 'io', 'ui' or 'ui/board'."""
    if parts[0] == "ui" and len(parts) > 2:
        return "ui/" + parts[1]
    return parts[0]


def check(root):
    text = (root / "docs" / "architecture.md").read_text(encoding="utf-8")
    folders = table_after(text, "## Which folder may include which")
    windows = table_after(text, "### Which window folder may include which")
    src = root / "src"
    ours = {path.name for path in src.iterdir() if path.is_dir()}
    findings = []
    checked = 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        parts = path.relative_to(src).parts
        own = folder_of(parts)
        if parts[0] not in folders or (parts[0] == "ui" and own not in windows):
            findings.append(f"{path.relative_to(root)}: folder '{own}' has no row in the tables")
            continue
        source = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(source):
            target = match.group(1).split("/")
            if len(target) < 2 or target[0] not in ours:
                continue
            checked += 1
            # Between the windows' folders their own table holds; any other include is checked
            # against the row of the including file's folder of src/.
            if parts[0] == "ui" and target[0] == "ui":
                allowed, wanted = windows[own], folder_of(target)
            else:
                allowed, wanted = folders[parts[0]], target[0]
            if wanted not in allowed:
                line = source.count("\n", 0, match.start()) + 1
                findings.append(f"{path.relative_to(root)}:{line}: {own} may not include "
                                f"{match.group(1)}")
    return findings, checked


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    root = parser.parse_args().root
    findings, checked = check(root)
    for finding in findings:
        print(finding)
    if findings:
        print(f"check-includes: {len(findings)} includes break the rules of docs/architecture.md")
        return 1
    if checked == 0:
        print("check-includes: no include was checked")
        return 1
    print(f"check-includes: {checked} includes follow docs/architecture.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
