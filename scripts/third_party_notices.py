#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""Writes the notices of the third-party code inside a download.

Two sources, each read from its own records, never retyped:

--qt QT_PREFIX  the bill of materials the Qt build wrote (QT_PREFIX/sbom/
    *.spdx, SPDX tag-value): every third-party package in it (or those
    --qt-part names, such as "DejaVu Fonts"), with its name, version,
    where it comes from, its licence and its copyright lines; then
    the text of each package's own licence files where its attribution
    names them, and the text of every other licence named: from the Qt
    source's licence texts, the bill's own texts for licences it defines,
    or Debian's common licences. scripts/qt_for.sh copies the source's texts
    and attribution files into QT_PREFIX/licenses. Code of Qt's test library
    is left out: no program we ship links it.

--linked MAP, --used PATH  files of Debian packages that went into the
    download: every archive member and object file a GNU ld link map
    (-Map) shows was linked in, and any other file or folder named (the
    headers compiled in, the fonts, a runtime built from its sources at
    link time). Each file's package is asked of dpkg; the notice is the
    package's machine-readable copyright file as it ships it
    (/usr/share/doc/PACKAGE/copyright), then every Debian common licence
    text that file refers to. A linked file under a --covered folder (the
    Qt build, whose notices come from its bill of materials, and the
    project's own build) needs none.

A licence text or copyright file that is nowhere to be found, or a linked
file no package owns, stops the script: the notices are complete or not
written.

Usage: scripts/third_party_notices.py [--heading TEXT] [--qt QT_PREFIX
           [--qt-part NAME]...] [--linked MAP]... [--used PATH]...
           [--covered DIR]... [--crlf] [--output FILE]
"""

import argparse
import json
import os
import pathlib
import re
import subprocess
import sys

# Qt modules whose third-party code never reaches a shipped program.
NOT_SHIPPED = ("Test",)
COMMON_LICENSES = pathlib.Path("/usr/share/common-licenses")
DOC = pathlib.Path("/usr/share/doc")
# SPDX ids whose text Debian keeps under another name.
DEBIAN_NAMES = {
    "LGPL-2.1-or-later": "LGPL-2.1",
    "LGPL-2.1-only": "LGPL-2.1",
    "GPL-2.0-or-later": "GPL-2",
    "GPL-2.0-only": "GPL-2",
    "GPL-3.0-only": "GPL-3",
    "LGPL-3.0-only": "LGPL-3",
    "Apache-2.0": "Apache-2.0",
    "MPL-2.0": "MPL-2.0",
}
RULE = "-" * 72
DOUBLE_RULE = "=" * 72


def stop(message):
    raise SystemExit(f"third_party_notices.py: {message}")


# --- Qt's bill of materials -------------------------------------------------

def records(text):
    """The tag-value document as a list of {tag: [values]}, one per
    package or licence; a <text>...</text> value may span lines."""
    result, current = [], None
    lines = iter(text.splitlines())
    for line in lines:
        match = re.match(r"^([A-Za-z]+): ?(.*)$", line)
        if not match:
            continue
        tag, value = match.groups()
        if value.startswith("<text>"):
            value = value[len("<text>"):]
            while "</text>" not in value:
                value += "\n" + next(lines, "</text>")
            value = value[:value.index("</text>")]
        if tag in ("PackageName", "LicenseID"):
            current = {}
            result.append(current)
        if current is not None:
            current.setdefault(tag, []).append(value)
    return result


def first(record, tag, default=""):
    return record.get(tag, [default])[0].strip()


def third_party(record):
    spdx_id = first(record, "SPDXID")
    if "-3rdparty-sources-" not in spdx_id and "-bundled-3rdparty-module-" not in spdx_id:
        return False
    return not any(f"-3rdparty-sources-{module}-" in spdx_id for module in NOT_SHIPPED)


def licence_of(record):
    for tag in ("PackageLicenseConcluded", "PackageLicenseDeclared"):
        value = first(record, tag)
        if value and value not in ("NOASSERTION", "NONE"):
            return value
    return ""


def display_name(record):
    comment = first(record, "PackageComment")
    match = re.search(r"^\s*Name: (.+)$", comment, re.MULTILINE)
    return match.group(1).strip() if match else first(record, "PackageName")


def own_licence_files(record, prefix):
    """The licence files the package's attribution entry names, read from
    the copies under QT_PREFIX/licenses/attributions."""
    comment = first(record, "PackageComment")
    match = re.search(r"(src/\S*qt_attribution\.json)\s*Entry index: (\d+)", comment)
    if not match:
        return []
    attribution = prefix / "licenses" / "attributions" / match.group(1)
    if not attribution.is_file():
        return []
    entries = json.loads(attribution.read_text(encoding="utf-8"), strict=False)
    if not isinstance(entries, list):
        entries = [entries]
    entry = entries[int(match.group(2))]
    names = entry.get("LicenseFiles") or [entry.get("LicenseFile")]
    texts = []
    for name in names:
        path = attribution.parent / name if name else None
        if path and path.is_file():
            texts.append(path.read_text(encoding="utf-8", errors="replace"))
    return texts


def spdx_licence_text(licence_id, prefix, defined):
    if licence_id in defined:
        return defined[licence_id]
    for path in (prefix / "licenses" / f"{licence_id}.txt",
                 COMMON_LICENSES / DEBIAN_NAMES.get(licence_id, licence_id)):
        if path.is_file():
            return path.read_text(encoding="utf-8", errors="replace")
    stop(f"no text for the licence {licence_id}")


def qt_notices(prefix, out, texts, only=()):
    """Qt's third-party packages (those named `only`, if any); the licences
    they name without a licence file of their own go into `texts` (label ->
    text)."""
    documents = sorted((prefix / "sbom").glob("*.spdx"))
    if not documents:
        stop(f"no bill of materials in {prefix / 'sbom'}")
    all_records = []
    for document in documents:
        all_records += records(document.read_text(encoding="utf-8"))
    defined = {first(r, "LicenseID"): first(r, "ExtractedText")
               for r in all_records if "LicenseID" in r}

    packages, seen = [], set()
    for record in all_records:
        if "PackageName" not in record or not third_party(record):
            continue
        licence = licence_of(record)
        copyright_text = first(record, "PackageCopyrightText")
        if not licence and copyright_text in ("", "NOASSERTION", "NONE"):
            continue  # a grouping of other entries, with nothing of its own
        version = first(record, "PackageVersion")
        entry = (display_name(record), "" if version == "unknown" else version,
                 first(record, "PackageDownloadLocation"), licence, copyright_text)
        if entry not in seen:
            seen.add(entry)
            packages.append(entry + (own_licence_files(record, prefix),))
    if only:
        missing = set(only) - {entry[0] for entry in packages}
        if missing:
            stop("the bill of materials lists no " + ", ".join(sorted(missing)))
        packages = [entry for entry in packages if entry[0] in only]
    if not packages:
        stop("the bill of materials lists no third-party code")
    packages.sort(key=lambda entry: entry[0].lower())

    out.append("\n" + DOUBLE_RULE + "\nQt and the code of other projects it carries\n"
               + DOUBLE_RULE + "\n\n"
               f"Qt carries the code of the projects below{', among others' if only else ''}, as its\n"
               "own build's bill of materials lists them, each under its own licence:\n"
               "its own licence file where it has one, else the licence texts at the\n"
               "end.\n")
    # Licences some package has no licence file of its own for.
    licences = set()
    # A licence file some parts share (FreeType's, for its parts) is given
    # once, at the first of them.
    given = {}
    for name, version, location, licence, copyright_text, own_files in packages:
        out.append("\n" + RULE + "\n" + name + (f" {version}" if version else "") + "\n")
        if location and location not in ("NOASSERTION", "NONE"):
            out.append(f"From: {location}\n")
        if licence:
            out.append(f"Licence: {licence}\n")
        if copyright_text and copyright_text not in ("NOASSERTION", "NONE"):
            out.append(copyright_text.strip() + "\n")
        for text in (text.strip() for text in own_files):
            if text in given:
                out.append(f"\nIts licence file is the one given above for {given[text]}.\n")
            else:
                given[text] = name
                out.append("\n" + text + "\n")
        if licence and not own_files:
            licences.update(re.findall(r"[A-Za-z0-9.+-]+", licence))
    licences -= {"OR", "AND", "WITH"}
    for licence_id in sorted(licences):
        texts.setdefault(licence_id, spdx_licence_text(licence_id, prefix, defined))


# --- Debian packages --------------------------------------------------------

def linked_files(link_map):
    """The files a GNU ld link map shows went into the program: the
    archives some member was taken from, and the object files loaded."""
    if not os.path.isfile(link_map):
        stop(f"no link map {link_map}")
    files = set()
    in_members = False
    for line in pathlib.Path(link_map).read_text(encoding="utf-8", errors="replace").splitlines():
        if line.startswith("Archive member included"):
            in_members = True
            continue
        if in_members:
            # "ARCHIVE(MEMBER)" at the start of a line, then what asked
            # for it, on the same line or indented on the next.
            match = re.match(r"^(\S+?)\([^()]*\)(?:\s|$)", line)
            if match:
                files.add(match.group(1))
            elif line and not line[0].isspace():
                in_members = False
        match = re.match(r"^LOAD (.+\.(?:o|obj))$", line)
        if match:
            files.add(match.group(1))
    if not files:
        stop(f"{link_map} shows no file linked in: not a GNU ld link map")
    return files


def owners(paths):
    """{path: package} for every path, asked of dpkg (as written, then with
    its links resolved); stops naming the paths no package owns."""
    found = {}
    wanted = {}
    for path in paths:
        normal = os.path.normpath(path)
        for candidate in (normal, os.path.realpath(normal)):
            wanted.setdefault(candidate, set()).add(path)
    result = subprocess.run(["dpkg-query", "-S", *sorted(wanted)],
                            capture_output=True, text=True, check=False)
    for line in result.stdout.splitlines():
        # "package[:arch][, other]: path"; diversions are no owners.
        if line.startswith("diversion by"):
            continue
        packages, _, path = line.partition(": ")
        if path in wanted:
            package = packages.split(",")[0].strip().split(":")[0]
            for asked in wanted[path]:
                found.setdefault(asked, package)
    missing = sorted(path for path in paths if path not in found)
    if missing:
        stop("no Debian package owns " + ", ".join(missing))
    return found


def package_version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                            capture_output=True, text=True, check=False)
    if result.returncode != 0 or not result.stdout:
        stop(f"the package {package} is not installed")
    return result.stdout


COMMON_LICENCE_REFERENCE = re.compile(
    r"/usr/share/common-licenses/([A-Za-z0-9+_-]+(?:\.[A-Za-z0-9+_-]+)*)")


def debian_notices(used, out, texts):
    """`used` maps each package-owned path that went in to its package."""
    by_package = {}
    for path, package in used.items():
        # Where the package put it, not the link a build reached it by.
        by_package.setdefault(package, set()).add(os.path.realpath(os.path.normpath(path)))
    out.append("\n" + DOUBLE_RULE + "\nFrom Debian's packages\n" + DOUBLE_RULE + "\n\n"
               "Files of the Debian packages below went into the download as\n"
               "listed under each. Each package's copyright file follows as the\n"
               "package ships it (/usr/share/doc/PACKAGE/copyright); the common\n"
               "licence texts those files refer to are at the end.\n")
    for package in sorted(by_package):
        copyright_file = DOC / package / "copyright"
        if not copyright_file.is_file():
            stop(f"no copyright file {copyright_file} for the package {package}, "
                 f"whose {', '.join(sorted(by_package[package]))} went in")
        text = copyright_file.read_text(encoding="utf-8", errors="replace")
        out.append(f"\n{RULE}\n{package} {package_version(package)}\n")
        for path in sorted(by_package[package]):
            out.append(f"Used: {path}\n")
        out.append(f"\n{text.strip()}\n")
        for name in COMMON_LICENCE_REFERENCE.findall(text):
            path = COMMON_LICENSES / name
            if not path.is_file():
                stop(f"{copyright_file} refers to {path}, which is missing")
            texts.setdefault(name, path.read_text(encoding="utf-8", errors="replace"))


def licence_texts(texts, out):
    """Each text once, under the first name it came by (Debian's GPL is
    its GPL-3, Qt's GPL-3.0-only the same text)."""
    given = {}
    for label in sorted(texts):
        text = texts[label].rstrip()
        out.append("\n" + DOUBLE_RULE + "\n" + label + "\n" + DOUBLE_RULE + "\n\n")
        if text in given:
            out.append(f"The same text as {given[text]} above.\n")
        else:
            given[text] = label
            out.append(text + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--heading", default="THIRD-PARTY NOTICES")
    parser.add_argument("--qt", type=pathlib.Path)
    parser.add_argument("--qt-part", action="append", default=[])
    parser.add_argument("--linked", action="append", default=[])
    parser.add_argument("--used", action="append", default=[])
    parser.add_argument("--covered", action="append", default=[])
    parser.add_argument("--crlf", action="store_true")
    parser.add_argument("--output")
    args = parser.parse_args()
    if not (args.qt or args.linked or args.used):
        parser.error("nothing to write notices for: give --qt, --linked or --used")

    paths = set()
    covered = [os.path.realpath(folder) + os.sep for folder in args.covered]
    for link_map in args.linked:
        for path in linked_files(link_map):
            real = os.path.realpath(os.path.normpath(path))
            if not any(real.startswith(folder) for folder in covered):
                paths.add(path)
    for path in args.used:
        if not os.path.exists(path):
            stop(f"{path} is missing")
        paths.add(path)

    out = [args.heading + "\n"]
    texts = {}
    if args.qt:
        qt_notices(args.qt, out, texts, args.qt_part)
    if paths:
        debian_notices(owners(paths), out, texts)
    licence_texts(texts, out)
    text = "".join(out)
    if args.output:
        with open(args.output, "w", encoding="utf-8",
                  newline="\r\n" if args.crlf else "\n") as file:
            file.write(text)
    else:
        if args.crlf:
            text = text.replace("\n", "\r\n")
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
