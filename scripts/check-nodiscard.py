#!/usr/bin/env python3
"""Finds statuses dropped through a virtual call.

GCC does not warn when the result of a [[nodiscard]] virtual function is dropped, so -Werror lets such a drop
through. This check compiles every source of the build once more with clang, syntax only, with nothing but
-Wunused-result on, and lists each dropped result once. It exits 1 when it found one (or clang could not read a
source), 0 otherwise.

Needs clang++ (apt-get install -y --no-install-recommends clang) and a configured build folder with its
compile_commands.json (the build script writes one). It takes a few minutes, so it runs by hand, not in CI:

    scripts/check-nodiscard.py [--build build] [--jobs 4] [path-part ...]

With path parts, only the sources whose path contains one of them are checked.

The clang of the build machine (14) reads a little less than GCC: a lambda names a structured binding only
through an init-capture (`[&, text = text]`), and an argument list that could be read as parameters is
spelled as an expression (`static_cast<char>(...)`, not `char(...)`).
"""
import argparse
import concurrent.futures
import json
import os
import shlex
import shutil
import subprocess
import sys

# Flags of the GCC command lines that clang does not need for a syntax pass.
SKIPPED_WITH_VALUE = {"-o", "-MF", "-MT", "-MQ"}
SKIPPED = {"-c", "-MD", "-MMD"}


def clang_arguments(entry):
    """The clang command line of one compile_commands.json entry."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    # The compiler, after ccache when ccache launches it.
    first = 2 if os.path.basename(args[0]) == "ccache" else 1
    result = ["clang++"]
    skip_next = False
    for arg in args[first:]:
        if skip_next:
            skip_next = False
            continue
        if arg in SKIPPED_WITH_VALUE:
            skip_next = True
            continue
        # GCC's warning flags: the pass turns on its one warning itself.
        if arg in SKIPPED or arg.startswith("-W"):
            continue
        result.append(arg)
    return result + ["-fsyntax-only", "-Wno-everything", "-Wunused-result"]


def findings_of(entry):
    """The warning and error lines that clang prints for one source."""
    run = subprocess.run(clang_arguments(entry), cwd=entry["directory"], capture_output=True, text=True)
    return [line for line in run.stderr.splitlines() if "warning:" in line or "error:" in line]


def main():
    parser = argparse.ArgumentParser(description="Lists [[nodiscard]] results dropped through virtual calls.")
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--jobs", type=int, default=4, help="clang processes at once (default: 4)")
    parser.add_argument("parts", nargs="*", help="check only sources whose path contains one of these")
    options = parser.parse_args()

    if shutil.which("clang++") is None:
        sys.exit("check-nodiscard: clang++ is missing (apt-get install -y --no-install-recommends clang)")
    database = os.path.join(options.build, "compile_commands.json")
    if not os.path.exists(database):
        sys.exit(f"check-nodiscard: {database} is missing; configure the build first")
    with open(database, encoding="utf-8") as file:
        entries = json.load(file)
    # Generated sources (moc, autogen, in the build folder) are not ours to mend.
    build_folder = os.path.abspath(options.build) + os.sep
    entries = [e for e in entries if not os.path.abspath(e["file"]).startswith(build_folder)]
    # C has no [[nodiscard]]: the C tests of the audit library's interface are left out.
    entries = [e for e in entries if not e["file"].endswith(".c")]
    if options.parts:
        entries = [e for e in entries if any(part in e["file"] for part in options.parts)]

    found = []
    with concurrent.futures.ThreadPoolExecutor(max(options.jobs, 1)) as pool:
        for lines in pool.map(findings_of, entries):
            found.extend(line for line in lines if line not in found)
    for line in found:
        print(line)
    print(f"check-nodiscard: {len(entries)} sources, {len(found)} findings", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
