#!/usr/bin/python3
"""Writes COUNT font families into FOLDER, each DejaVu Sans under a name of its own
("Bench Sans 0001" ...), and FOLDER/fonts.conf, a fontconfig configuration that sees those
families only and keeps its cache in FOLDER/cache. A set already complete is left as it is.

    make_families.py FOLDER COUNT [SOURCE_FONT]
"""
import os
import sys

from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
# The name records that name a family: family, full name, PostScript name, typographic family.
FAMILY_IDS = (1, 4, 6, 16)


def family_name(number):
    return "Bench Sans %04d" % number


def write_family(source, path, name):
    font = TTFont(source)
    for record in font["name"].names:
        if record.nameID in FAMILY_IDS:
            text = name.replace(" ", "") if record.nameID == 6 else name
            record.string = text
        elif record.nameID == 3:  # unique identifier
            record.string = name + " Book"
    font.save(path)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    folder = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2])
    source = sys.argv[3] if len(sys.argv) == 4 else SOURCE
    fonts = os.path.join(folder, "fonts")
    os.makedirs(fonts, exist_ok=True)
    for number in range(1, count + 1):
        path = os.path.join(fonts, "bench-sans-%04d.ttf" % number)
        if not os.path.exists(path):
            write_family(source, path, family_name(number))
    with open(os.path.join(folder, "fonts.conf"), "w", encoding="utf-8") as conf:
        conf.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                   "<fontconfig>\n  <dir>%s</dir>\n  <cachedir>%s</cachedir>\n"
                   "</fontconfig>\n" % (fonts, os.path.join(folder, "cache")))


if __name__ == "__main__":
    main()
