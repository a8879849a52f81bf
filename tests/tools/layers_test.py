#!/usr/bin/env python3
"""The layer check on a small tree of probes: every form of include that reaches a higher layer is named, and includes
that point down, stay in their folder or name a library pass."""

import subprocess
import sys
import tempfile
from pathlib import Path

LAYERS = Path(__file__).resolve().parent.parent.parent / "tools" / "layers.py"

# Each probe sits in the platform, which stands on nothing, and reaches the house folder above it in its own way.
UPWARD = {
    "Quoted.h": '#include "house/items/Sofa.h"',
    "Bracketed.h": "#include <house/items/Sofa.h>",
    "Relative.h": '#include "../../house/items/Sofa.h"',
    "Spaced.h": '#  include   <house/items/Sofa.h>',
}
DOWNWARD = [
    '#include "platform/core/Json.h"',
    "#include <platform/core/Json.h>",
    '#include "Json.h"',
    "#include <nlohmann/json.hpp>",
    "#include <vector>",
]


def check(tree):
    return subprocess.run([sys.executable, LAYERS, tree], capture_output=True, text=True)


def main():
    with tempfile.TemporaryDirectory() as folder:
        tree = Path(folder)
        (tree / "src/platform/core").mkdir(parents=True)
        (tree / "src/house/items").mkdir(parents=True)
        (tree / "src/platform/core/Json.h").write_text("\n")
        (tree / "src/house/items/Sofa.h").write_text("\n")
        (tree / "src/platform/core/Down.h").write_text("\n".join(DOWNWARD) + "\n")
        clean = check(tree)
        if clean.returncode != 0:
            sys.exit(f"Includes that point down were refused:\n{clean.stdout}")

        for name, line in UPWARD.items():
            (tree / "src/platform/core" / name).write_text(line + "\n")
        probed = check(tree)
        missed = [name for name in UPWARD if f"src/platform/core/{name}:1:" not in probed.stdout]
        if probed.returncode == 0 or missed:
            sys.exit(f"Upward includes passed the check: {', '.join(missed) or 'exit status 0'}\n{probed.stdout}")


if __name__ == "__main__":
    main()
