#!/usr/bin/env python3
"""Writes the small fonts from which the font readers' fuzzer starts, and which the PDF's tests draw from:
tests/fuzz/corpus/Font/NAME. Each maps "A" to a square, and U+4E2D and U+4E2E to one glyph, a square with a notch.
  tiny-EM.ttf            TrueType outlines, EM units per em
  tiny-dense.ttf         the ideographs' glyph of 10,001 points in one place, more than a glyph may have
  tiny.otf               compact outlines with a local subroutine
  tiny-cid.otf           the same, keyed by CID with one font dictionary
  tiny-no-dictionaries.otf   keyed by CID with none, which is damaged"""
import os
import struct

FOLDER = os.path.join(os.path.dirname(__file__), "..", "tests", "fuzz", "corpus", "Font")
CHARACTERS = [(0x41, 1), (0x4E2D, 2), (0x4E2E, 2)]


def sfnt(tables, version):
    tags = sorted(tables)
    header = struct.pack(">IHHHH", version, len(tags), 16 * len(tags), 0, 0)
    offset = len(header) + 16 * len(tags)
    directory, data = b"", b""
    for tag in tags:
        body = tables[tag]
        directory += struct.pack(">4sIII", tag.encode(), 0, offset + len(data), len(body))
        data += body + b"\0" * (-len(body) % 4)
    return header + directory + data


def common(em, glyphs, advance):
    head = struct.pack(">IIIIHH16xhhhhHHhhh", 0x10000, 0, 0, 0x5F0F3CF5, 0, em, 0, 0, advance, em, 0, 8, 2, 0, 0)
    hhea = struct.pack(">I30xH", 0x10000, glyphs)
    maxp = struct.pack(">IH", 0x5000, glyphs)
    hmtx = b"".join(struct.pack(">Hh", advance, 0) for _ in range(glyphs))
    # Format 4: "A" by delta, the two ideographs through the glyph array, and the closing segment.
    starts, ends = [0x41, 0x4E2D, 0xFFFF], [0x41, 0x4E2E, 0xFFFF]
    deltas, ranges = [1 - 0x41, 0, 1], [0, 4, 0]
    segments = len(starts)
    subtable = struct.pack(">HHHHHHH", 4, 0, 0, 2 * segments, 0, 0, 0)
    subtable += struct.pack(f">{segments}H", *ends) + b"\0\0" + struct.pack(f">{segments}H", *starts)
    subtable += struct.pack(f">{segments}h", *deltas) + struct.pack(f">{segments}H", *ranges) + struct.pack(">HH", 2, 2)
    subtable = subtable[:2] + struct.pack(">H", len(subtable)) + subtable[4:]
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + subtable
    return {"head": head, "hhea": hhea, "maxp": maxp, "hmtx": hmtx, "cmap": cmap}


def simple_glyph(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    glyph = struct.pack(">hhhhhHH", 1, min(xs), min(ys), max(xs), max(ys), len(points) - 1, 0)
    glyph += bytes(p[2] for p in points)
    x = y = 0
    for p in points:
        glyph += struct.pack(">h", p[0] - x)
        x = p[0]
    for p in points:
        glyph += struct.pack(">h", p[1] - y)
        y = p[1]
    return glyph + b"\0" * (len(glyph) % 2)


def dense_glyph(count):
    # Every flag on the curve, with both coordinates the same as the last: flags that repeat, and no coordinates.
    glyph = struct.pack(">hhhhhHH", 1, 0, 0, 0, 0, count - 1, 0)
    while count > 0:
        glyph += bytes([0x39, min(count, 256) - 1])
        count -= 256
    return glyph + b"\0" * (len(glyph) % 2)


def truetype(em, dense=False):
    side = em * 6 // 10
    square = [(0, 0, 1), (side, 0, 1), (side, side, 1), (0, side, 1)]
    notched = [(0, 0, 1), (side, 0, 1), (side, side, 1), (side // 2, side // 2, 0), (0, side, 1)]
    glyphs = [b"", simple_glyph(square), dense_glyph(10001) if dense else simple_glyph(notched)]
    offsets = [0]
    for glyph in glyphs:
        offsets.append(offsets[-1] + len(glyph))
    tables = common(em, len(glyphs), side + em // 10)
    tables["glyf"] = b"".join(glyphs)
    tables["loca"] = struct.pack(f">{len(offsets)}H", *(o // 2 for o in offsets))
    return sfnt(tables, 0x10000)


def index(items):
    if not items:
        return b"\0\0"
    offsets = [1]
    for item in items:
        offsets.append(offsets[-1] + len(item))
    return struct.pack(">HB", len(items), 4) + struct.pack(f">{len(offsets)}I", *offsets) + b"".join(items)


def number(n):  # always five bytes, so that offsets can be known before they are written
    return b"\x1d" + struct.pack(">i", n)


def compact(dictionaries):
    """dictionaries: None for a plain font, else how many font dictionaries the CID-keyed font has."""
    def small(n):  # a charstring's number, from -1131 to 1131
        if -107 <= n <= 107:
            return bytes([n + 139])
        if n > 0:
            return bytes([247 + (n - 108) // 256, (n - 108) % 256])
        return bytes([251 + (-n - 108) // 256, (-n - 108) % 256])
    side = 600
    square = small(0) + small(0) + b"\x15" + small(side) + b"\x06" + small(side) + b"\x07" + small(-side) + b"\x06\x0e"
    # The notched one draws its first side through a local subroutine (number 0, pushed less its bias of 107).
    notched = (small(0) + small(0) + b"\x15" + small(-107) + b"\x0a" + small(-side // 2) + small(-side // 2) + b"\x05" +
               small(-side // 2) + small(side // 2) + b"\x05" + small(-side) + b"\x07\x0e")
    charstrings = index([b"\x0e", square, notched])
    subroutines = index([small(side) + b"\x06" + small(side) + b"\x07\x0b"])
    private = number(5 + 1) + b"\x13"  # the subroutines follow the private dictionary, which is six bytes
    header = b"\x01\x00\x04\x04"
    names = index([b"Tiny"])
    cid = dictionaries is not None
    top_size = 5 + 1 + 5 + 5 + 1 + (5 + 2 + 5 + 2 if cid else 0)
    top_index_size = 2 + 1 + 8 + top_size
    start = len(header) + len(names) + top_index_size + 2 + 2
    at_charstrings = start
    at_private = at_charstrings + len(charstrings)
    rest = charstrings + private + subroutines
    top = number(at_charstrings) + b"\x11"
    if cid:
        font_dictionary = number(len(private)) + number(at_private) + b"\x12"
        at_fdarray = at_private + len(private) + len(subroutines)
        fdarray = index([font_dictionary] * dictionaries)
        at_select = at_fdarray + len(fdarray)
        select = struct.pack(">BHHBH", 3, 1, 0, 0, 3) if dictionaries else b""
        rest += fdarray + select
        top += number(len(private)) + number(at_private) + b"\x12"
        top += number(at_fdarray) + b"\x0c\x24" + number(at_select) + b"\x0c\x25"
    else:
        top += number(len(private)) + number(at_private) + b"\x12"
    assert len(top) == top_size, (len(top), top_size)
    table = header + names + index([top]) + b"\0\0" + b"\0\0" + rest
    assert len(header + names + index([top]) + b"\0\0\0\0") == start
    tables = common(1000, 3, 700)
    tables["CFF "] = table
    return sfnt(tables, 0x4F54544F)


def main():
    os.makedirs(FOLDER, exist_ok=True)
    files = {f"tiny-{em}.ttf": truetype(em) for em in (1000, 2000, 16384)}
    files["tiny-dense.ttf"] = truetype(1000, dense=True)
    files.update({"tiny.otf": compact(None), "tiny-cid.otf": compact(1), "tiny-no-dictionaries.otf": compact(0)})
    for name, data in files.items():
        with open(os.path.join(FOLDER, name), "wb") as file:
            file.write(data)


if __name__ == "__main__":
    main()
