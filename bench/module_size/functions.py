#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vantor table aids developers
# SPDX-License-Identifier: MIT
"""What the browser module is made of: the code of each function by name,
summed by the Qt feature (or part) it belongs to, and the module's sections.

Usage: functions.py MODULE.wasm [TOP]

The module must be linked with --profiling-funcs (run.sh does that), which
keeps a name section with every function's name; TOP (default 40) names how
many of the largest classes and namespaces to list after the features.
"""

import collections
import re
import sys

# A Qt feature (as scripts/qt/web/options.txt names it) or another part of
# the module, and the function names that are its code.
PARTS = [
    ("style_stylesheet, cssparser", r"QStyleSheetStyle|QRenderRule|QCss"),
    ("graphicsview", r"QGraphics"),
    ("mainwindow (docks, tool bars)", r"QMainWindow|QDockArea|QDockWidget|QToolBar"),
    ("mdiarea, toolbox", r"QMdi|QToolBox"),
    ("tabbar, tabwidget", r"QTabBar|QTabWidget"),
    ("textedit", r"QTextEdit(?!MimeData)|QPlainTextEdit|QTextBrowser"),
    ("texthtmlparser", r"QTextHtml|QTextDocumentFragment"),
    ("style_windows", r"QWindowsStyle"),
    ("whatsthis, effects, sizegrip", r"QWhatsThis|QAlphaWidget|QRollEffect|QSizeGrip"),
    ("ico", r"QtIcoHandler|ICOReader|QICOPlugin"),
    ("animation", r"Animation|QUnifiedTimer"),
    ("filedialog, filesystemmodel", r"QFileDialog|QFileSystemModel|QFileInfoGatherer|QSidebar"),
    ("completer", r"QCompleter"),
    ("combobox", r"QComboBox"),
    ("spinbox, datetimeedit, calendarwidget", r"QAbstractSpinBox|QSpinBox|QDateTimeEdit|QCalendarWidget"),
    ("listview, treeview", r"QListView|QTreeView"),
    ("splitter", r"QSplitter"),
    ("dialogs (colour, progress, wizard, input, font, error)",
     r"QColorDialog|QProgressDialog|QWizard|QInputDialog|QFontDialog|QErrorMessage"),
    ("gestures, scroller", r"QGesture|QPanGesture|QPinchGesture|QSwipeGesture|QTapGesture|QScroller|QFlickGesture"),
    ("textmarkdownreader, textmarkdownwriter", r"QTextMarkdown|^md_"),
    ("textodfwriter", r"QTextOdf|QZipWriter"),
    ("movie, picture", r"QMovie|QPicture"),
    ("imageformat_bmp, _ppm, _xbm", r"QBmpHandler|QPpmHandler|QXbmHandler"),
    ("mimetype", r"QMimeDatabase|QMimeProvider|QMimeXMLProvider|QMimeBinaryProvider|QMimeGlob|QMimeMagic|QMimeType"),
    ("xmlstream (mimetype's reader)", r"QXmlStream"),
    # Kept: what the windows, the history and the page need.
    ("kept: accessibility", r"QAccessible|QWasmAccessibility"),
    ("kept: rhi and OpenGL (the page's backing store)", r"QRhi|QOpenGL"),
    ("kept: harfbuzz", r"^hb_|^_hb|^OT::|^AAT::|^CFF::"),
    ("kept: freetype", r"^FT_|^ft_|^tt_|^cff_|^cf2_|^af_|^ps_|^T1_|^TT_"),
    ("kept: PNG", r"^png_|QPngHandler"),
    ("kept: pcre2 (regularexpression)", r"^pcre2|QRegularExpression"),
    ("kept: QSettings", r"QSettings|QConfFile"),
    ("kept: this project's code", r"^vantor::"),
]


def leb(data, pos):
    result = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        result |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return result, pos


def skip_limits(data, pos):
    flags, pos = leb(data, pos)
    _, pos = leb(data, pos)
    if flags & 1:
        _, pos = leb(data, pos)
    return pos


def read_module(path):
    """Returns ({section: bytes}, [(function name, code bytes)])."""
    data = open(path, "rb").read()
    pos, imported, bodies, names = 8, 0, [], {}
    sections = collections.Counter()
    section_names = {1: "type", 2: "import", 3: "function", 7: "export", 9: "element",
                     10: "code", 11: "data"}
    while pos < len(data):
        sid = data[pos]
        size, pos = leb(data, pos + 1)
        end = pos + size
        if sid == 0:
            length, p = leb(data, pos)
            custom = data[p:p + length].decode()
            sections["custom " + custom] += size
            if custom == "name":
                p += length
                while p < end:
                    sub = data[p]
                    subsize, p = leb(data, p + 1)
                    if sub == 1:
                        q = p
                        count, q = leb(data, q)
                        for _ in range(count):
                            index, q = leb(data, q)
                            length, q = leb(data, q)
                            names[index] = data[q:q + length].decode("utf-8", "replace")
                            q += length
                    p += subsize
        else:
            sections[section_names.get(sid, f"section {sid}")] += size
        if sid == 2:
            count, p = leb(data, pos)
            for _ in range(count):
                for _ in range(2):
                    length, p = leb(data, p)
                    p += length
                kind = data[p]
                p += 1
                if kind == 0:
                    imported += 1
                    _, p = leb(data, p)
                elif kind == 1:
                    p = skip_limits(data, p + 1)
                elif kind == 2:
                    p = skip_limits(data, p)
                elif kind == 3:
                    p += 2
                else:
                    _, p = leb(data, p)
        elif sid == 10:
            count, p = leb(data, pos)
            for _ in range(count):
                length, p = leb(data, p)
                bodies.append(length)
                p += length
        pos = end
    if not names:
        sys.exit(f"{path} has no function names: link it with --profiling-funcs")
    return sections, [(names.get(imported + i, "?"), n) for i, n in enumerate(bodies)]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sections, functions = read_module(sys.argv[1])
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    print("Sections (bytes):")
    for name, size in sections.most_common():
        print(f"  {size:10,d}  {name}")
    print(f"Code of {len(functions):,d} functions, by part:")
    for part, pattern in PARTS:
        found = re.compile(pattern)
        sizes = [n for name, n in functions if found.search(name)]
        print(f"  {sum(sizes):10,d}  {len(sizes):5d}  {part}")
    print(f"The {top} largest classes and namespaces:")
    groups = collections.Counter()
    for name, size in functions:
        match = re.match(r"(?:non-virtual thunk to )?(?:\w+::)*?(Q\w+|\w+?)(?:::|\(|$)", name)
        groups[match.group(1) if match else name[:30]] += size
    for group, size in groups.most_common(top):
        print(f"  {size:10,d}  {group}")


if __name__ == "__main__":
    main()
