#!/usr/bin/env python3
"""Runs clang-tidy with the project's .clang-tidy over every source file of a compile database, in parallel, and prints
only what it finds. The database must come from a build without precompiled headers, which clang cannot read."""

import argparse
import json
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# GCC's warning options that clang does not know.
EXTRA = ["--extra-arg=-Wno-unknown-warning-option"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the folder of compile_commands.json")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--binary", default="clang-tidy")
    parser.add_argument("paths", nargs="*", type=Path, help="only the files below these")
    args = parser.parse_intermixed_args()

    root = Path(__file__).resolve().parent.parent
    entries = json.loads((args.build / "compile_commands.json").read_text(encoding="utf-8"))
    # Files that the build writes are left out; they are not ours to tidy.
    files = sorted({str(Path(entry["directory"], entry["file"]).resolve()) for entry in entries} -
                   {str(path) for path in args.build.resolve().rglob("*.cpp")})
    below = [path.resolve() for path in args.paths] or [root]
    files = [name for name in files if any(Path(name).is_relative_to(path) for path in below)]
    # A tracked source that no target compiles would go unread.
    tracked = subprocess.run(["git", "-C", root, "ls-files", "*.cpp"], capture_output=True, text=True, check=True)
    unread = sorted(name for name in tracked.stdout.split()
                    if str((root / name).resolve()) not in files and any((root / name).resolve().is_relative_to(path)
                                                                          for path in below))

    def tidy(name):
        done = subprocess.run([args.binary, "--quiet", f"-p={args.build}", *EXTRA, name], capture_output=True, text=True)
        findings = [line for line in done.stdout.splitlines() if line]
        return name, done.returncode, findings, done.stderr

    started = time.monotonic()
    failed = 0
    with ThreadPoolExecutor(args.jobs) as pool:
        for name, code, findings, errors in pool.map(tidy, files):
            if code == 0 and not findings:
                continue
            failed += 1
            print(f"--- {Path(name).relative_to(root)}", flush=True)
            print("\n".join(findings) or errors.strip(), flush=True)
    seconds = time.monotonic() - started
    for name in unread:
        print(f"--- {name}: no target compiles it, so clang-tidy cannot read it")
    print(f"clang-tidy: {len(files) - failed} of {len(files)} files clean in {seconds:.0f} s with {args.jobs} jobs")
    return 1 if failed or unread else 0


if __name__ == "__main__":
    sys.exit(main())
