#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""Checks a release folder as scripts/release.sh makes it.

- It holds exactly the release's files: the Debian package, the Windows
  zip and installer, the site's tar, the source archive, RELEASE.txt and
  SHA256SUMS.
- SHA256SUMS lists every other file once, and each checksum is the one
  computed here from the file's bytes.
- The source archive is this version's source, with the Qt patches and
  options, and nothing of a build folder; the zip and the site carry that
  very archive.
- The Debian package is this version's and carries its copyright file.
- The zip holds the programs, README.txt naming Qt's exact source, the
  licence texts and the notices; the installer is an NSIS program.
- The site holds its pages, the GPL, the notices, and the fonts' licences:
  each font package's own copyright file.
- RELEASE.txt names the version, a date and every file.

Usage: packaging/tests/release_test.py RELEASE_DIR VERSION
Prints what it found wrong and exits 1, or 0 when all is right.
"""

import hashlib
import io
import pathlib
import re
import subprocess
import sys
import tarfile
import zipfile

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    folder = pathlib.Path(sys.argv[1])
    version = sys.argv[2]
    name = f"vantor-table-aids-{version}"
    source_name = f"{name}-source.tar.gz"
    files = sorted(path.name for path in folder.iterdir())
    debs = [f for f in files if re.fullmatch(rf"vantor-table-aids_{re.escape(version)}_[a-z0-9]+\.deb", f)]
    expected = sorted(debs[:1] + [f"{name}-windows-x64.zip", f"{name}-windows-x64-setup.exe",
                                  f"{name}-web.tar.gz", source_name, "RELEASE.txt", "SHA256SUMS"])
    check(len(debs) == 1, f"not one Debian package of {version}: {debs}")
    check(files == expected, f"the folder holds {files}, not {expected}")
    if not all((folder / f).is_file() for f in expected):
        return

    # Every checksum, computed afresh.
    listed = {}
    for line in (folder / "SHA256SUMS").read_text(encoding="utf-8").splitlines():
        match = re.fullmatch(r"([0-9a-f]{64}) [ *](\S+)", line)
        if check(match, f"SHA256SUMS: not a checksum line: {line!r}"):
            check(match.group(2) not in listed, f"SHA256SUMS lists {match.group(2)} twice")
            listed[match.group(2)] = match.group(1)
    check(sorted(listed) == [f for f in expected if f != "SHA256SUMS"],
          f"SHA256SUMS lists {sorted(listed)}")
    for file, checksum in listed.items():
        path = folder / file
        if check(path.is_file(), f"SHA256SUMS lists {file}, which is not there"):
            check(sha256(path.read_bytes()) == checksum, f"{file}: its SHA-256 is not the one listed")

    source = (folder / source_name).read_bytes()
    with tarfile.open(fileobj=io.BytesIO(source)) as archive:
        names = archive.getnames()
        check(all(n == name or n.startswith(name + "/") for n in names),
              f"{source_name}: not all in one folder {name}/")
        for wanted in ("CMakeLists.txt", "LICENSE", "scripts/qt_for.sh", "scripts/windows.sh",
                       "scripts/qt/windows/qt_attribution.json"):
            check(f"{name}/{wanted}" in names, f"{source_name} lacks {wanted}")
        check(any(re.fullmatch(rf"{name}/scripts/qt/windows/.*\.patch", n) for n in names),
              f"{source_name} holds no Qt patch for Windows")
        check(not any(n.startswith(f"{name}/build") for n in names),
              f"{source_name} holds a build folder")
        cmake = archive.extractfile(f"{name}/CMakeLists.txt").read().decode()
        check(re.search(rf"project\(.* VERSION {re.escape(version)}\b", cmake),
              f"{source_name}: its CMakeLists.txt is not version {version}")

    deb = folder / debs[0]
    fields = subprocess.run(["dpkg-deb", "-f", str(deb), "Package", "Version"],
                            capture_output=True, text=True, check=False).stdout
    check("Package: vantor-table-aids" in fields and f"Version: {version}" in fields,
          f"{deb.name}: its control fields are {fields!r}")
    contents = subprocess.run(["dpkg-deb", "-c", str(deb)], capture_output=True, text=True,
                              check=False).stdout
    check("./usr/share/doc/vantor-table-aids/copyright" in contents,
          f"{deb.name} carries no copyright file")

    folder_name = f"{name}-windows-x64"
    with zipfile.ZipFile(folder / f"{name}-windows-x64.zip") as zip_file:
        members = set(zip_file.namelist())
        for wanted in ("Broadside.exe", "Helmplot.exe", "README.txt", "LICENSE.txt",
                       "LICENSE-LGPL-3.0.txt", "LICENSE-GPL-3.0.txt",
                       "THIRD-PARTY-NOTICES.txt", source_name):
            check(f"{folder_name}/{wanted}" in members, f"the zip lacks {wanted}")
        if f"{folder_name}/{source_name}" in members:
            check(zip_file.read(f"{folder_name}/{source_name}") == source,
                  "the zip's source archive is not the release's")
        if f"{folder_name}/README.txt" in members:
            readme = zip_file.read(f"{folder_name}/README.txt").decode("utf-8", "replace")
            check(re.search(r"https://snapshot\.debian\.org/package/qt6-base/[0-9][^/\s]*/", readme),
                  "README.txt gives no version-pinned address of Qt's source")
            check(source_name in readme, "README.txt does not name the source archive")
    setup = (folder / f"{name}-windows-x64-setup.exe").read_bytes()
    check(setup[:2] == b"MZ" and b"Nullsoft" in setup, "the installer is no NSIS program")

    with tarfile.open(folder / f"{name}-web.tar.gz") as site:
        site_names = set(site.getnames())
        top = f"{name}-web"
        for wanted in ("index.html", "Broadside.html", "Helmplot.html", "service-worker.js",
                       "LICENSE.txt", "LICENSE-GPL-3.0.txt", "LICENSE-fonts.txt",
                       "THIRD-PARTY-NOTICES.txt", source_name):
            check(f"{top}/{wanted}" in site_names, f"the site lacks {wanted}")
        check(all(n == top or n.startswith(top + "/") for n in site_names),
              f"the site is not all in one folder {top}/")
        if f"{top}/{source_name}" in site_names:
            check(site.extractfile(f"{top}/{source_name}").read() == source,
                  "the site's source archive is not the release's")
        if f"{top}/LICENSE-fonts.txt" in site_names:
            fonts = site.extractfile(f"{top}/LICENSE-fonts.txt").read().decode("utf-8", "replace")
            for package, licence in (("fonts-liberation", "SIL Open Font License"),
                                     ("fonts-liberation-sans-narrow", "GNU General Public License")):
                check(re.search(rf"^{re.escape(package)} \S+$", fonts, re.MULTILINE),
                      f"LICENSE-fonts.txt has no copyright file of {package}")
                check(licence in fonts, f"LICENSE-fonts.txt does not give the {licence}")
        if f"{top}/THIRD-PARTY-NOTICES.txt" in site_names:
            notices = site.extractfile(f"{top}/THIRD-PARTY-NOTICES.txt").read().decode("utf-8", "replace")
            check(re.search(r"^emscripten \S+$", notices, re.MULTILINE),
                  "the site's notices have no copyright file of emscripten")

    release = (folder / "RELEASE.txt").read_text(encoding="utf-8")
    check(release.startswith(f"Vantor table aids {version}\n"), "RELEASE.txt does not open with the version")
    check(re.search(r"\b\d{4}-\d{2}-\d{2}\b", release), "RELEASE.txt gives no date")
    for file in expected:
        check(re.search(rf"^{re.escape(file)}$", release, re.MULTILINE), f"RELEASE.txt does not name {file}")


if __name__ == "__main__":
    main()
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if failures:
        sys.exit(1)
    print(f"release_test.py: {sys.argv[1]} is a whole release; every checksum recomputed")
