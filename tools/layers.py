#!/usr/bin/env python3
"""Checks that every #include of src/ and server/ points down the layers, and names each one that does not."""

import re
import sys
from pathlib import Path

# The layers, stated once: each folder with the folders it stands on. A folder may include what it stands on, and what
# those stand on in turn, never what stands on it.
LAYERS = {
    "platform": [],
    "base": ["platform"],
    # The game folders.
    "config": ["base"],
    "ui": ["config"],
    "shell": ["ui"],
    "houseview": ["config"],
    "house": ["shell", "houseview"],
    "economy": ["shell"],
    "social": ["shell", "houseview"],
    "missions": ["shell"],
    # The stand-in server shares only the platform with the game.
    "server": ["platform"],
}
# The game folders call each other from .cpp files; only their headers keep to the layers.
GAME = {"config", "ui", "shell", "houseview", "house", "economy", "social", "missions"}
# The composition root names everything, the stand-in server too, from its .cpp files.
COMPOSITION_ROOT = "shell/app/"
# Folders of the repository that no layer includes.
OUTSIDE = {"tests", "bench", "tools", "content"}

# Both forms: the compiler finds a layer's header through either, since every target gets -I src and -I of the root.
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def below(folder, seen=()):
    """The folders that a folder stands on, directly or not; fails on a cycle in LAYERS."""
    if folder in seen:
        sys.exit(f"The layers go round: {' -> '.join(seen + (folder,))}")
    found = set()
    for lower in LAYERS[folder]:
        found |= {lower} | below(lower, seen + (folder,))
    return found


def folder_of(path, root):
    """The layer of a file and its path below src/ or the root."""
    relative = path.relative_to(root)
    if relative.parts[0] == "src":
        relative = relative.relative_to("src")
    return relative.parts[0], relative.as_posix()


def target_of(path, root, bracket, included):
    """The layer and path of what an include names, as the compiler would find it: a quoted one first beside the file,
    then below src/ and the root. None for what lies outside the repository's layers, as a library's header does."""
    bases = ([path.parent] if bracket == '"' else []) + [root / "src", root]
    for base in bases:
        candidate = (base / included).resolve()
        if candidate.is_file() and candidate.is_relative_to(root):
            return folder_of(candidate, root)
    # A header that does not exist yet still names its layer by its first folder.
    first = Path(included).parts[0]
    return (first, included) if first in LAYERS or first in OUTSIDE else None


def main():
    # Another tree may be named, as the check's own test does with a tree of probes.
    root = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    allowed = {folder: below(folder) for folder in LAYERS}
    files = [path for top in ("src", "server") for path in sorted((root / top).rglob("*"))
             if path.suffix in (".h", ".cpp")]
    faults = []
    for path in files:
        folder, name = folder_of(path, root)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, included = match.groups()
            found = target_of(path, root, bracket, included)
            if found is None:
                continue
            target = found[0]
            if target == folder or (target not in LAYERS and target not in OUTSIDE):
                continue
            if target in allowed[folder]:
                continue
            if path.suffix == ".cpp" and folder in GAME and (target in GAME or name.startswith(COMPOSITION_ROOT)):
                continue
            below_it = ", ".join(sorted(allowed[folder])) or "nothing"
            faults.append(f"{path.relative_to(root)}:{number}: includes {included} ({found[1]}); {folder} stands on "
                          f"{below_it}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} includes point up or across the layers (see tools/layers.py)")
        return 1
    print(f"The includes of {len(files)} files point down the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
