#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""Writes the notices of the third-party code inside a Qt build.

Reads the bill of materials the Qt build wrote (QT_PREFIX/sbom/*.spdx, SPDX
tag-value) and lists every third-party package in it: its name, version,
where it comes from, its licence and its copyright lines; then the text of
each package's own licence files where its attribution names them, and the
text of every other licence named: from the Qt source's licence texts, the
bill's own texts for licences it defines, or Debian's common licences.
scripts/qt_for.sh copies the source's texts and attribution files into
QT_PREFIX/licenses. Code of Qt's test library is left out: no program we
ship links it.

A licence whose text is nowhere to be found stops the script: the notices
are complete or not written.

Usage: scripts/third_party_notices.py QT_PREFIX > NOTICES.txt
"""

import json
import pathlib
import re
import sys

# Qt modules whose third-party code never reaches a shipped program.
NOT_SHIPPED = ("Test",)
COMMON_LICENSES = pathlib.Path("/usr/share/common-licenses")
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


def licence_text(licence_id, prefix, defined):
    if licence_id in defined:
        return defined[licence_id]
    for path in (prefix / "licenses" / f"{licence_id}.txt",
                 COMMON_LICENSES / DEBIAN_NAMES.get(licence_id, licence_id)):
        if path.is_file():
            return path.read_text(encoding="utf-8", errors="replace")
    raise SystemExit(f"third_party_notices.py: no text for the licence {licence_id}")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    prefix = pathlib.Path(sys.argv[1])
    documents = sorted((prefix / "sbom").glob("*.spdx"))
    if not documents:
        raise SystemExit(f"third_party_notices.py: no bill of materials in {prefix / 'sbom'}")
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
    if not packages:
        raise SystemExit("third_party_notices.py: the bill of materials lists no third-party code")
    packages.sort(key=lambda entry: entry[0].lower())

    out = sys.stdout
    out.write("THIRD-PARTY NOTICES\n\n"
              "The programs are built with Qt, which carries the code of the\n"
              "projects below, each under its own licence: its own licence\n"
              "file where it has one, else the licence texts at the end.\n")
    # Licences some package has no licence file of its own for.
    licences = set()
    # A licence file some parts share (FreeType's, for its parts) is given
    # once, at the first of them.
    given = {}
    for name, version, location, licence, copyright_text, own_files in packages:
        out.write("\n" + "-" * 72 + "\n" + name + (f" {version}" if version else "") + "\n")
        if location and location not in ("NOASSERTION", "NONE"):
            out.write(f"From: {location}\n")
        if licence:
            out.write(f"Licence: {licence}\n")
        if copyright_text and copyright_text not in ("NOASSERTION", "NONE"):
            out.write(copyright_text.strip() + "\n")
        for text in (text.strip() for text in own_files):
            if text in given:
                out.write(f"\nIts licence file is the one given above for {given[text]}.\n")
            else:
                given[text] = name
                out.write("\n" + text + "\n")
        if licence and not own_files:
            licences.update(re.findall(r"[A-Za-z0-9.+-]+", licence))
    licences -= {"OR", "AND", "WITH"}
    for licence_id in sorted(licences):
        out.write("\n" + "=" * 72 + "\n" + licence_id + "\n" + "=" * 72 + "\n\n")
        out.write(licence_text(licence_id, prefix, defined).rstrip() + "\n")


if __name__ == "__main__":
    main()
