#!/usr/bin/env python3
"""Draws the Vantor programs' icon: a warship's silhouette on a sea hex.

Writes vantor.png (32 x 32, 16-colour palette, colour 0 transparent),
vantor_pixels.h (the same pixels as C source, as a QImage holds them: the
window icon the programs build in, which costs a start no decoding),
vantor.svg (the same shapes, scalable) and vantor.ico (the Windows programs'
icon: the same shapes drawn at 16, 32 and 48 pixels) beside this script.
All come from the one list of shapes below, so they never drift apart.
Standard library only; run it again after changing a shape:

    python3 data/icons/make_vantor_icon.py
"""

import math
import pathlib
import struct
import zlib

SIZE = 32
SAMPLES = 4  # per pixel and axis; coverage decides between the palette shades

# The palette, index 0 transparent. Hand-picked so that the half-covered edge
# pixels find a shade between their neighbours.
PALETTE = [
    (0, 0, 0),        # 0 transparent
    (20, 24, 32),     # 1 hull, near black
    (52, 58, 70),     # 2 superstructure, dark grey
    (96, 104, 116),   # 3 edge grey
    (198, 154, 46),   # 4 brass rim
    (122, 92, 30),    # 5 dark brass
    (12, 34, 84),     # 6 deep sea
    (22, 62, 128),    # 7 sea
    (46, 102, 168),   # 8 light sea
    (120, 170, 214),  # 9 sky low
    (168, 204, 232),  # 10 sky high
    (236, 242, 248),  # 11 foam
    (86, 132, 180),   # 12 haze
    (150, 120, 60),   # 13 brass on dark
    (36, 44, 60),     # 14 hull on sea
    (255, 255, 255),  # 15 white
]


def hexagon(cx, cy, r):
    """A flat-topped hexagon of circumradius r."""
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in range(0, 360, 60)]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


RIM = hexagon(16, 16, 15.8)
SEA_HEX = hexagon(16, 16, 14.0)

# Shapes in painting order: (name, fill colour index, polygon, clip to hex).
SHAPES = [
    ("rim", 4, RIM, False),
    ("sky", 10, SEA_HEX, False),
    ("sky-low", 9, rect(0, 12, 32, 20), True),
    ("sea", 7, rect(0, 19.5, 32, 32), True),
    ("deep-sea", 6, rect(0, 24.5, 32, 32), True),
    ("swell", 8, [(3, 22), (12, 21.2), (20, 22), (29, 21.2), (29, 22.4),
                  (20, 23.2), (12, 22.4), (3, 23.2)], True),
    # The warship, bow to the right: a raked hull, two gun turrets with their
    # barrels, the bridge tower with its mast, and one funnel.
    ("hull", 1, [(3.2, 17.0), (29.4, 16.2), (27.0, 20.6), (5.0, 20.6)], False),
    ("aft-turret", 2, [(6.2, 17.0), (6.6, 15.0), (9.8, 15.0), (10.2, 17.0)], False),
    ("aft-barrel", 2, rect(2.8, 15.3, 7.0, 16.4), False),
    ("fore-turret", 2, [(21.4, 16.7), (21.8, 14.7), (25.0, 14.7), (25.4, 16.7)], False),
    ("fore-barrel", 2, rect(24.6, 15.0, 29.0, 16.1), False),
    ("deckhouse", 2, rect(11.0, 13.4, 20.6, 17.0), False),
    ("funnel", 1, [(11.8, 13.6), (12.4, 10.2), (14.6, 10.2), (14.4, 13.6)], False),
    ("bridge", 2, rect(16.0, 10.6, 19.6, 13.6), False),
    ("mast", 1, rect(17.4, 5.2, 18.2, 10.8), False),
    ("yard", 1, rect(16.0, 7.0, 19.6, 7.6), False),
    ("wake", 11, [(27.0, 20.6), (29.6, 20.0), (30.0, 20.8), (26.0, 21.2)], True),
]


def inside(polygon, x, y):
    """Even-odd point-in-polygon test."""
    result = False
    n = len(polygon)
    for i in range(n):
        x0, y0 = polygon[i]
        x1, y1 = polygon[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            if x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                result = not result
    return result


def colour_at(x, y):
    """The fill index at a point, or None outside the icon."""
    index = None
    for _, fill, polygon, clip in SHAPES:
        if clip and not inside(SEA_HEX, x, y):
            continue
        if inside(polygon, x, y):
            index = fill
    return index


def nearest(rgb):
    best, best_distance = 1, None
    for i, p in enumerate(PALETTE[1:], start=1):
        d = sum((a - b) ** 2 for a, b in zip(rgb, p))
        if best_distance is None or d < best_distance:
            best, best_distance = i, d
    return best


def render(size=SIZE):
    """Palette indices, row by row, of the icon drawn size pixels wide."""
    scale = SIZE / size
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            hits = []
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) * scale,
                                  (py + (sy + 0.5) / SAMPLES) * scale)
                    if c is not None:
                        hits.append(c)
            if len(hits) * 2 < SAMPLES * SAMPLES:
                row.append(0)
                continue
            mean = [sum(PALETTE[c][k] for c in hits) / len(hits) for k in range(3)]
            row.append(nearest(mean))
        pixels.append(row)
    return pixels


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png_bytes(pixels):
    """A 4-bit palette PNG with colour 0 fully transparent."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for i in range(0, SIZE, 2):
            raw.append((row[i] << 4) | row[i + 1])
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    alpha = bytes([0] + [255] * (len(PALETTE) - 1))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"tRNS", alpha) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def pixels_header():
    """The 32-pixel icon as C++: each pixel a 32-bit 0xAARRGGBB, rows top
    down, as QImage's ARGB32 formats hold them in memory. Every pixel is
    opaque or wholly transparent (0), so the values are premultiplied too."""
    pixels = render()
    words = []
    for row in pixels:
        for index in row:
            if index == 0:
                words.append(0)
            else:
                r, g, b = PALETTE[index]
                words.append(0xFF000000 | r << 16 | g << 8 | b)
    lines = ["// Written by make_vantor_icon.py beside it: run that, not an editor.",
             "#pragma once", "", "#include <cstdint>", "",
             f"inline constexpr int kVantorIconSize = {SIZE};", "",
             "// 0xAARRGGBB, premultiplied, rows top down.",
             "alignas(16) inline constexpr std::uint32_t "
             "kVantorIconPixels[kVantorIconSize * kVantorIconSize] = {"]
    for i in range(0, len(words), 6):
        lines.append("    " + " ".join(f"0x{w:08X}," for w in words[i:i + 6]))
    lines.append("};")
    return "\n".join(lines) + "\n"


ICO_SIZES = (16, 32, 48)


def ico_bytes():
    """A Windows icon: one 32-bit bitmap with its transparency mask per size,
    the form every Windows version and the installer builder read."""
    images = []
    for size in ICO_SIZES:
        pixels = render(size)
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                             0, 0, 0, 0, 0)
        colour = bytearray()
        mask = bytearray()
        mask_stride = (size + 31) // 32 * 4
        for row in reversed(pixels):  # bitmaps run bottom-up
            bits = bytearray(mask_stride)
            for x, index in enumerate(row):
                r, g, b = PALETTE[index]
                colour += bytes((b, g, r, 0 if index == 0 else 255))
                if index == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        images.append((size, header + bytes(colour) + bytes(mask)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, data in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32,
                               len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for _, data in images)


def svg_text():
    def points(polygon):
        return " ".join(f"{x:g},{y:g}" for x, y in polygon)

    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
        'viewBox="0 0 32 32">',
        '  <title>Vantor: a warship on a sea hex</title>',
        '  <defs>',
        f'    <clipPath id="hex"><polygon points="{points(SEA_HEX)}"/></clipPath>',
        '  </defs>',
    ]
    for name, fill, polygon, clip in SHAPES:
        colour = "#%02x%02x%02x" % PALETTE[fill]
        clip_attr = ' clip-path="url(#hex)"' if clip else ""
        lines.append(f'  <polygon id="{name}" fill="{colour}"{clip_attr} '
                     f'points="{points(polygon)}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    here = pathlib.Path(__file__).resolve().parent
    (here / "vantor.png").write_bytes(png_bytes(render()))
    (here / "vantor_pixels.h").write_text(pixels_header(), encoding="ascii")
    (here / "vantor.svg").write_text(svg_text(), encoding="utf-8")
    (here / "vantor.ico").write_bytes(ico_bytes())


if __name__ == "__main__":
    main()
