#!/usr/bin/env python3
"""Checks that no library reaches above itself:
  - the converters' bases (ConvertersBase, ConvertersCommon) include no header of the road
    design importer's folder and link no library built from it;
  - the shared cross-section, reference-line and machine-link sources include no header of a
    sensor build's folder;
  - the machine link includes no header of either machine application and links neither, and
    neither machine application includes a header of the other's folders;
  - the platform's floors below the application base (Math; the serial ports and storage devices ABLPorts; the
    coordinate systems ABLCoord; the map's layers ABLMap) link only what they stand on and include only the headers of
    that and of themselves, so that none reaches up into ABL or a sibling;
  - the alignment editor's template objects neither include nor call the design file's reader,
    which includes them;
  - the benchmarks neither include from tests/ nor put a folder of tests/ on their include path;
  - the LandXML and DXF readers name no linear unit and no binary DXF mark of their own: the
    formats' shared layers (Platform/LandXml, Platform/Dxf) hold them, so that a file's units
    and groups are read one way by every reader.
  - the simulated sensors (Platform/SensorData) include no header of the GUI and link no GUI,
    directly or through what they link: the framework serves them its clock.
  - the application base (ABL) names no job sub-kind of the road, rail or tunnel application:
    those applications' job lines live with them and give the base their sub-kind.
  - each include folder (the MAT of "MAT/Angle.h") belongs to one library, so that a header's
    folder tells which library to link for it;
  - no class name is defined twice among a library and what it links: two classes of one
    qualified name in one process break each other's destructors and virtual tables.
usage: layering.py SOURCE_DIR; prints each fault and exits with 1 when there is one."""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
CALL = re.compile(r"^\s*(field_library|field_bench|field_test)\s*\((.*?)\)\s*$", re.MULTILINE | re.DOTALL)
KEYWORDS = {"NAME", "STATIC", "DIRS", "FILES", "EXCLUDE", "INCLUDE", "LINK"}
SOURCE_SUFFIXES = {".cpp", ".h", ".hpp"}

CONVERTER_BASES = ("ConvertersBase", "ConvertersCommon")
IMPORTER_FOLDER = "Applications/Common/CorvaneImporters"
# The shared sources of applications built once per sensor, and the machine link's.
SHARED_SOURCES = ("Applications/Common/SurveyXSection", "Applications/Common/RefLine", "Applications/Common/MachineLink")
MACHINE_LINK = "MachineLink"
MACHINE_APPLICATIONS = ("Steerwise", "Fusionfix_TPS")
SENSOR_FOLDERS = ("Applications/TPS", "Applications/GPS")
SENSOR_DATA = "SensorData"
# What each floor stands on. ABL links the ports, the coordinate systems and the map; they know
# nothing of it: the framework hands the ports and the storage devices its data folder, the
# converter its measurement job and the map its station information, and puts its commands on the map.
FLOORS = {
    "Math": {"Common", "TmqGeometry"},
    "ABLPorts": {"GUI", "TmqDataBase", "Common"},
    "ABLCoord": {"SensorData", "TmqDataBase", "TmqGeometry", "Common", "PROJ::proj"},
    "ABLMap": {"GUI", "TmqDataBase", "TmqGeometry", "Common"},
}
EDITOR_FOLDER = "Applications/Common/AlidorToolset/SRC"
TEMPLATE_OBJECTS = ("CVE_CrossSectsDocObjects.h", "CVE_CrossSectsDocObjects.cpp")
DESIGN_READER = ("CVE_XMLManager.h", "XMLManagerC")
FORMAT_READERS = ("Platform/LXml2Db4/Src", "Applications/Common/CorvaneImporters/LandXML",
                  "Applications/Common/AlidorToolset/SRC", "Applications/Common/CorvaneImporters/Importers/src",
                  "Platform/TmqMsc100/Src")
APPLICATION_BASE = "Platform/ABL"
ROAD_SUB_KINDS = re.compile(r"\bJSK_Corvane_\w+")
FORMAT_WORDS = re.compile(r'L?"(millimeter|centimeter|kilometer|USSurveyFoot|IntnlFoot|AutoCAD Binary DXF)"')


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def includes(path):
    return INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace"))


def header_names(folder):
    return {p.name for p in sources(folder) if p.suffix != ".cpp"}


def strip_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.split("\n"))


def libraries(cmake_file, root):
    """NAME -> {'sources': [folders and files], 'link': [names]} of the field_library calls."""
    text = strip_comments(cmake_file.read_text(encoding="utf-8"))
    here = str(cmake_file.parent.relative_to(root))
    found = {}
    for match in CALL.finditer(text):
        words = match.group(2).split()
        current, entry = None, {"sources": [], "link": [], "include": []}
        for word in words:
            if word in KEYWORDS:
                current = word
                if word != "NAME":
                    continue
            if current == "NAME" and word != "NAME":
                entry["name"] = word
            elif current in ("DIRS", "FILES"):
                entry["sources"].append(word.replace("${CMAKE_CURRENT_SOURCE_DIR}", here))
            elif current == "LINK":
                entry["link"].append(word)
            elif current == "INCLUDE":
                entry["include"].append(word.replace("${CMAKE_CURRENT_SOURCE_DIR}", here))
        if "name" in entry:
            found[entry["name"]] = entry
    return found


def with_variables(text, here):
    """The folders of set(VAR ...) lines, so that ${VAR} in a source list resolves."""
    values = {}
    for name, value in re.findall(r"^\s*set\((\w+)\s+(\S+)\)", text, re.MULTILINE):
        values[name] = value.replace("${CMAKE_CURRENT_SOURCE_DIR}", here)
    for name, value in re.findall(r"^\s*file\(GLOB\s+(\w+)\s+(?:CONFIGURE_DEPENDS\s+)?(\S+)\)", text, re.MULTILINE):
        for known, folder in values.items():
            value = value.replace("${" + known + "}", folder)
        values[name] = value.replace("${CMAKE_CURRENT_SOURCE_DIR}", here)
    return values


def resolved_libraries(root):
    cmake_file = root / "Applications" / "CMakeLists.txt"
    found = libraries(cmake_file, root)
    values = with_variables(cmake_file.read_text(encoding="utf-8"), "Applications")
    for entry in found.values():
        resolved = []
        for source in entry["sources"]:
            for name, value in values.items():
                source = source.replace("${" + name + "}", value)
            resolved.append(source)
        entry["sources"] = resolved
    return found


# A class, struct or namespace head, a brace, or what may stand between a class's name and its
# body; comments, strings and preprocessor lines are read only to be skipped.
CLASS_TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|^[ \t]*#[^\n]*(?:\\\n[^\n]*)*'
                         r'|[A-Za-z_]\w*|::|[{};()<>=:,]', re.DOTALL | re.MULTILINE)
SKIPPED = ("//", "/*", '"', "'")


def class_tokens(text):
    return [t for t in CLASS_TOKEN.findall(text) if not t.startswith(SKIPPED) and not t.lstrip().startswith("#")]


def namespace_head(tokens, i):
    """The names of a namespace opened at i and the index after its brace (None: not opened)."""
    j, names = i + 1, []
    while j < len(tokens) and tokens[j] not in ("{", ";", "="):
        if tokens[j] != "::":
            names.append(tokens[j])
        j += 1
    return (names, j + 1) if j < len(tokens) and tokens[j] == "{" else (None, j)


def class_head(tokens, i):
    """The name of a class defined at i (None: a declaration or a specialisation) and the index
    of its body's brace, or of where the head ends."""
    j, name = i + 1, None
    while j < len(tokens) and tokens[j] not in ("{", ";", "(", ")", "=", ">"):
        if tokens[j] == ":" and name:
            while j < len(tokens) and tokens[j] not in ("{", ";"):
                j += 1
            break
        if name is None and re.match(r"[A-Za-z_]\w*$", tokens[j]) and tokens[j] not in ("final", "alignas"):
            name = "" if j + 1 < len(tokens) and tokens[j + 1] in ("<", "::") else tokens[j]
        j += 1
    defined = j < len(tokens) and tokens[j] == "{"
    return (name or None) if defined else None, j


def class_definitions(text):
    """The qualified names of the classes a source defines at the scope of a named namespace."""
    tokens, scopes, found, i = class_tokens(text), [], [], 0
    while i < len(tokens):
        token = tokens[i]
        if token == "namespace":
            names, i = namespace_head(tokens, i)
            if names is not None:
                scopes.append(names or None)
            continue
        if token in ("class", "struct") and (i == 0 or tokens[i - 1] not in ("enum", "friend", "<", ",")):
            name, j = class_head(tokens, i)
            if j < len(tokens) and tokens[j] == "{":
                if name and scopes and all(isinstance(s, list) for s in scopes):
                    found.append("::".join([part for s in scopes for part in s] + [name]))
                scopes.append("class")
                i = j + 1
            else:
                i = max(j, i + 1)
            continue
        if token == "{":
            scopes.append("block")
        elif token == "}" and scopes:
            scopes.pop()
        i += 1
    return found


def library_files(entry, root):
    """The sources and headers of a library: its folders', its files' and its include folders'."""
    files = set()
    for source in entry["sources"]:
        path = root / source
        if path.is_dir():
            files |= {p for p in path.iterdir() if p.suffix in SOURCE_SUFFIXES and p.is_file()}
        elif path.is_file():
            files |= {p for p in path.parent.glob(path.stem + ".*") if p.suffix in SOURCE_SUFFIXES}
    for include in entry.get("include", []):
        if (root / include).is_dir():
            files |= set(sources(root / include))
    return files


def class_name_faults(root):
    found = {**platform_libraries(root), **resolved_libraries(root)}
    defined = {}
    for name, entry in found.items():
        defined[name] = {}
        for path in library_files(entry, root):
            for qualified in class_definitions(path.read_text(encoding="utf-8", errors="replace")):
                defined[name].setdefault(qualified, set()).add(path.relative_to(root))
    told = set()
    for name in sorted(found):
        where = {}
        for library in sorted({name} | link_closure(name, found)):
            for qualified, paths in defined.get(library, {}).items():
                for path in paths:
                    where.setdefault(qualified, {})[path] = library
        for qualified, paths in sorted(where.items()):
            owners = frozenset(paths.values())
            if len(paths) > 1 and len(owners) > 1 and (qualified, owners) not in told:
                told.add((qualified, owners))
                places = " and ".join(f"{p} of {lib}" for p, lib in sorted(paths.items()))
                yield f"{qualified}: defined in {places}"


def link_closure(name, found):
    seen, todo = set(), [name]
    while todo:
        current = todo.pop()
        if current in seen:
            continue
        seen.add(current)
        todo.extend(found.get(current, {}).get("link", []))
    return seen - {name}


def converter_faults(root):
    importer = root / IMPORTER_FOLDER
    importer_headers = header_names(importer)
    found = resolved_libraries(root)
    from_importer = {n for n, e in found.items() if any(s.startswith(IMPORTER_FOLDER) for s in e["sources"])}
    for base in CONVERTER_BASES:
        folder = root / "Applications" / "Common" / base
        for path in sources(folder):
            for header in includes(path):
                if pathlib.PurePosixPath(header).name in importer_headers:
                    yield f"{path.relative_to(root)}: includes {header} of {IMPORTER_FOLDER}"
        for name in sorted(link_closure(base, found) & from_importer):
            yield f"{base}: links {name}, built from {IMPORTER_FOLDER}"


def shared_source_faults(root):
    sensor = set()
    for folder in SENSOR_FOLDERS:
        sensor |= header_names(root / folder)
    for shared in SHARED_SOURCES:
        own = header_names(root / shared)
        for path in sources(root / shared):
            for header in includes(path):
                name = pathlib.PurePosixPath(header).name
                if name in sensor and name not in own:
                    yield f"{path.relative_to(root)}: includes {header} of a sensor build"


def library_folders(entry, root):
    """The folders of a library's sources: its folders and those of the files it names."""
    return sorted({root / s if (root / s).is_dir() else (root / s).parent for s in entry["sources"]})


def machine_link_faults(root):
    found = resolved_libraries(root)
    folders = {name: library_folders(found[name], root) for name in (MACHINE_LINK,) + MACHINE_APPLICATIONS
               if name in found}
    headers = {name: set().union(*(header_names(f) for f in dirs)) for name, dirs in folders.items()}
    for name, dirs in folders.items():
        above = MACHINE_APPLICATIONS if name == MACHINE_LINK else [a for a in MACHINE_APPLICATIONS if a != name]
        for other in (a for a in above if a in headers):
            for path in (p for folder in dirs for p in sources(folder)):
                for header in includes(path):
                    short = pathlib.PurePosixPath(header).name
                    if short in headers[other] and short not in headers[name]:
                        yield f"{path.relative_to(root)}: includes {header} of {other}"
    for name in (MACHINE_LINK,) + MACHINE_APPLICATIONS:
        if name in found:
            for other in sorted(link_closure(name, found) & set(MACHINE_APPLICATIONS)):
                yield f"{name}: links {other}"


def include_folders(root):
    """The include folders (MAT, GUI, ...) of the platform's and the applications' libraries, each
    with the libraries that hold one of that name: a library's are the folders of its Include."""
    owners = {}
    includes = list((root / "Platform").glob("*/Include")) + list((root / "Applications").rglob("Include"))
    for include in sorted(i for i in includes if i.is_dir()):
        for folder in sorted(f for f in include.iterdir() if f.is_dir()):
            owners.setdefault(folder.name, set()).add(include.parent.name)
    return owners


def include_folder_faults(root):
    for name, owners in sorted(include_folders(root).items()):
        if len(owners) > 1:
            yield f"{name}/: an include folder of {' and '.join(sorted(owners))}"


def floor_faults(root):
    owners = include_folders(root)
    for floor, stands_on in FLOORS.items():
        folder = root / "Platform" / floor
        cmake_file = folder / "CMakeLists.txt"
        if not cmake_file.is_file():
            continue
        for name in libraries(cmake_file, root).get(floor, {}).get("link", []):
            if name not in stands_on:
                yield f"Platform/{floor}/CMakeLists.txt: {floor} links {name}"
        allowed = stands_on | {floor}
        for path in sources(folder):
            for header in includes(path):
                include_folder = header.split("/", 1)[0] if "/" in header else None
                for owner in sorted(owners.get(include_folder, set()) - allowed):
                    yield f"{path.relative_to(root)}: includes {header} of {owner}"


def platform_libraries(root):
    found = {}
    for cmake_file in sorted((root / "Platform").glob("*/CMakeLists.txt")):
        found.update(libraries(cmake_file, root))
    return found


def sensor_data_faults(root):
    folder = root / "Platform" / SENSOR_DATA
    if "GUI" in link_closure(SENSOR_DATA, platform_libraries(root)):
        yield f"{SENSOR_DATA}: links GUI"
    gui_folders = {name for name, owners in include_folders(root).items() if "GUI" in owners}
    for path in sources(folder):
        for header in includes(path):
            if "/" in header and header.split("/", 1)[0] in gui_folders:
                yield f"{path.relative_to(root)}: includes {header} of GUI"


def template_object_faults(root):
    header, name = DESIGN_READER
    for file_name in TEMPLATE_OBJECTS:
        path = root / EDITOR_FOLDER / file_name
        if not path.is_file():
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        if header in (pathlib.PurePosixPath(h).name for h in INCLUDE.findall(text)):
            yield f"{path.relative_to(root)}: includes {header}"
        if re.search(r"\b" + name + r"\b", text):
            yield f"{path.relative_to(root)}: calls {name}"


def bench_faults(root):
    bench = root / "bench"
    tests = (root / "tests").resolve()
    for path in sources(bench):
        for header in includes(path):
            target = (path.parent / header).resolve()
            if target.is_relative_to(tests):
                yield f"{path.relative_to(root)}: includes {header} from tests/"
    for cmake_file in sorted(bench.rglob("CMakeLists.txt")):
        text = strip_comments(cmake_file.read_text(encoding="utf-8"))
        if re.search(r"\$\{CMAKE_SOURCE_DIR\}/tests\b|\.\./tests\b", text):
            yield f"{cmake_file.relative_to(root)}: puts a folder of tests/ on the include path"


def format_faults(root):
    for folder in FORMAT_READERS:
        for path in sources(root / folder):
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in FORMAT_WORDS.finditer(text):
                yield f"{path.relative_to(root)}: reads {match.group(1)} itself"


def job_kind_faults(root):
    for path in sources(root / APPLICATION_BASE):
        for match in ROAD_SUB_KINDS.finditer(path.read_text(encoding="utf-8", errors="replace")):
            yield f"{path.relative_to(root)}: names {match.group(0)}"


def faults(root):
    for check in (converter_faults, shared_source_faults, machine_link_faults, floor_faults, sensor_data_faults,
                  template_object_faults, bench_faults, format_faults, job_kind_faults, include_folder_faults,
                  class_name_faults):
        yield from check(root)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source_dir", type=pathlib.Path)
    root = parser.parse_args().source_dir
    found = list(faults(root))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
