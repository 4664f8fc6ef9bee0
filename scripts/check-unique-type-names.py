#!/usr/bin/env python3
"""Checks that no two files define a class or struct of the same name outside an unnamed namespace.

Two classes of one name in one program break the one-definition rule without a word from the compiler or the
linker: the program links one set of inline members and one destructor for both, and the other class's members
are then used on objects of the wrong layout. Prints every name defined twice with its files; exit 1 when any.
"""
import pathlib
import re
import sys

SOURCE_FOLDERS = ["platform", "model", "calc", "command", "document", "exchange", "services", "audit", "view",
                  "app", "dialogs", "charts", "tests", "bench"]
DEFINITION = re.compile(r"^\s*(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_][\w:]*)\s*(?:final\s*)?(?::[^;]*)?(\{|$)")
NAMESPACE = re.compile(r"^\s*(?:inline\s+)?namespace\s*([\w:]*)\s*\{")
LITERALS = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')


def code_lines(text):
    """The file's lines with comments and string literals taken out (raw strings are rare enough to ignore)."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    for line in text.splitlines():
        yield LITERALS.sub('""', line.split("//", 1)[0])


def opens_body(lines, index, definition):
    """Whether the class head on this line is a definition: its brace on the line or first on the next."""
    if definition.group(2) == "{":
        return True
    following = next((line.strip() for line in lines[index + 1:] if line.strip()), "")
    return following.startswith("{")


def global_definitions(path):
    """(qualified name, line) of each class defined at namespace scope outside an unnamed namespace."""
    lines = list(code_lines(path.read_text(encoding="utf-8", errors="replace")))
    depth = 0
    scopes = []  # (brace depth inside the namespace, its name, or None for an unnamed one)
    found = []
    for index, line in enumerate(lines):
        namespace = NAMESPACE.match(line)
        definition = DEFINITION.match(line)
        at_namespace_scope = depth == (scopes[-1][0] if scopes else 0)
        if at_namespace_scope and definition and not namespace and opens_body(lines, index, definition):
            if all(name for _, name in scopes):
                qualified = "::".join([name for _, name in scopes] + [definition.group(1)])
                found.append((qualified, index + 1))
        for character in line:
            if character == "{":
                depth += 1
                if namespace and not any(d == depth for d, _ in scopes):
                    scopes.append((depth, namespace.group(1) or None))
                    namespace = None
            elif character == "}":
                if scopes and scopes[-1][0] == depth:
                    scopes.pop()
                depth -= 1
    return found


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    defined = {}
    for folder in SOURCE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                for name, line in global_definitions(path):
                    defined.setdefault(name, []).append(f"{path.relative_to(root)}:{line}")
    clashes = {name: places for name, places in defined.items() if len(places) > 1}
    for name, places in sorted(clashes.items()):
        print(f"{name} is defined in more than one place: {', '.join(places)}")
    return 1 if clashes else 0


if __name__ == "__main__":
    sys.exit(main())
