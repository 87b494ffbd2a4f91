#!/usr/bin/env python3
"""Checks that the README stays a short map of the documentation pages:
  - README.md has at most README_LINES lines;
  - every relative link of README.md and docs/**/*.md reaches a file or folder;
  - every shared library that Applications/CMakeLists.txt (or a CMake file it takes in)
    declares has its page docs/apps/<NAME>.md.
usage: docs_map.py SOURCE_DIR; prints each fault and exits with 1 when there is one."""
import pathlib
import re
import sys

README_LINES = 300

# The functions that make a shared library of their NAME; field_library makes a static one
# when it is given STATIC.
LIBRARY_FUNCTIONS = ("field_library", "field_road_build", "field_deliverable")

FENCE = re.compile(r"^\s*(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(?:.|\n)*?(?<!`)\1(?!`)")
INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*(<[^>]*>|[^)\s]+)(?:\s+[\"'(][^)]*)?\)")
REFERENCE_LINK = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)", re.MULTILINE)
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def prose(text):
    """The text without its fenced and indented code blocks and code spans, lines kept."""
    kept, fenced, previous_blank = [], False, True
    for line in text.split("\n"):
        if FENCE.match(line):
            fenced = not fenced
            kept.append("")
            continue
        indented = line.startswith("    ") and previous_blank
        if fenced or indented:
            kept.append("")
            previous_blank = not line.strip() or indented
            continue
        previous_blank = not line.strip()
        kept.append(line)
    return CODE_SPAN.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), "\n".join(kept))


def link_targets(text):
    """The link targets of a Markdown text with their line numbers."""
    text = prose(text)
    for pattern in (INLINE_LINK, REFERENCE_LINK):
        for match in pattern.finditer(text):
            target = match.group(1)
            if target.startswith("<"):
                target = target[1:-1]
            yield text.count("\n", 0, match.start()) + 1, target


def broken_links(root):
    pages = [root / "README.md"] + sorted((root / "docs").rglob("*.md"))
    for page in pages:
        if not page.is_file():
            continue
        for line, target in link_targets(page.read_text(encoding="utf-8")):
            if SCHEME.match(target) or target.startswith("#"):
                continue
            path = re.split(r"[#?]", target, maxsplit=1)[0]
            if path.startswith("/"):
                resolved = root / path.lstrip("/")
            else:
                resolved = page.parent / path
            if not resolved.exists():
                yield f"{page.relative_to(root)}:{line}: the link '{target}' reaches no file"


def without_comments(text):
    """CMake text without its comments; a '#' inside a quoted argument stays."""
    return "\n".join(re.sub(r'^((?:[^"#]|"[^"]*")*)#.*$', r"\1", line) for line in text.split("\n"))


def calls(text, names):
    """(function, arguments) of each call of one of the functions, nested parentheses kept."""
    for match in re.finditer(r"\b(" + "|".join(names) + r")\s*\(", text, re.IGNORECASE):
        depth, start = 1, match.end()
        for end in range(start, len(text)):
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            if depth == 0:
                yield match.group(1).lower(), text[start:end].split()
                break


def taken_in(cmake_file, arguments, function):
    """The CMake file an include() or add_subdirectory() of cmake_file takes in."""
    if not arguments:
        return None
    name = arguments[0].strip('"').replace("${CMAKE_CURRENT_SOURCE_DIR}", str(cmake_file.parent))
    path = pathlib.Path(name)
    if not path.is_absolute():
        path = cmake_file.parent / path
    if function == "add_subdirectory":
        path = path / "CMakeLists.txt"
    return path if path.is_file() else None


def shared_libraries(cmake_file, seen=None):
    """The names of the shared libraries that the CMake file and those it takes in declare."""
    seen = set() if seen is None else seen
    if cmake_file in seen:
        return []
    seen.add(cmake_file)
    text = without_comments(cmake_file.read_text(encoding="utf-8"))
    names = []
    for function, arguments in calls(text, LIBRARY_FUNCTIONS + ("include", "add_subdirectory")):
        if function in ("include", "add_subdirectory"):
            other = taken_in(cmake_file, arguments, function)
            if other is not None:
                names += shared_libraries(other, seen)
        elif "NAME" in arguments[:-1] and "STATIC" not in arguments:
            names.append(arguments[arguments.index("NAME") + 1])
    return names


def libraries_without_page(root):
    for name in shared_libraries(root / "Applications" / "CMakeLists.txt"):
        if not (root / "docs" / "apps" / f"{name}.md").is_file():
            yield f"Applications/CMakeLists.txt: the library {name} has no page docs/apps/{name}.md"


def readme_too_long(root):
    lines = len((root / "README.md").read_text(encoding="utf-8").splitlines())
    if lines > README_LINES:
        yield f"README.md: {lines} lines, more than {README_LINES}: move its long sections into docs/"


def faults(root):
    root = pathlib.Path(root)
    return list(readme_too_long(root)) + list(broken_links(root)) + list(libraries_without_page(root))


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = faults(argv[1])
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
