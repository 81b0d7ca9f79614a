#!/usr/bin/python3
"""Draws the network map of a Kalvinor data directory into a PNG, the way the
main window shows it at zoom 1 on a 1024 x 768 screen: country outline, sea,
segment lines and station dots, labels. A quick look at generated data without
building the program; the program's own renderer is the reference.

usage: render_map.py DATA_DIR OUTPUT.png [--model 1|4]
"""
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

SCARA_X = 994 / 1024
SCARA_Y = 737 / 768
CULORI = [(0, 0, 0), (0, 0, 255), (0, 128, 0), (0, 255, 255), (255, 0, 0), (255, 0, 255),
          (128, 0, 0), (128, 0, 128), (128, 128, 128), (0, 0, 128), (0, 255, 0), (192, 192, 192),
          (192, 192, 192), (128, 128, 0), (255, 255, 0), (255, 255, 255), (0, 128, 128), (128, 128, 128)]
FILL = {1: (0, 255, 255), 2: (255, 255, 204), 3: (230, 230, 230), 4: (192, 192, 192)}


def r(v):
    return int(round(v))  # Python rounds halves to even, as the program does


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def outline(data, sea):
    pts = []
    for off in range(0, len(data) - 19, 20):
        x1, y1, x2, y2 = struct.unpack_from('<4f', data, off)
        if (x1, y1) == (0, 0) or (x2, y2) == (0, 0):
            continue
        if sea:
            pts.append(((x1 / 6.9 + 70) * SCARA_X, y1 * SCARA_Y / 6.9))
        else:
            pts.append((x1 * SCARA_X / 6.9, y1 * SCARA_Y / 6.9))
    return [(r(x), r(y)) for x, y in pts]


def segments(data):
    out = []
    for off in range(0, len(data) - 194, 195):
        nr, x1, y1, x2, y2 = struct.unpack_from('<H4h', data, off)
        grosime, culoare, sens, bulina = struct.unpack_from('<4B', data, off + 10)
        if 1 <= nr <= 399:
            out.append((r(x1 * SCARA_X), r(y1 * SCARA_Y), r(x2 * SCARA_X), r(y2 * SCARA_Y), grosime, culoare, bulina))
    return out


def stations(data):
    names = {}
    for off in range(0, 2500 * 99, 99):
        nr = struct.unpack_from('<i', data, off + 4)[0]
        dia = data[off + 8:off + 68].decode('utf-16-le')
        simplu = data[off + 69:off + 69 + data[off + 68]].decode('latin-1')
        if simplu:
            names[nr] = (simplu, dia.split('  ')[0])
    return names


def fara_extensie(name):
    for suf in (' Hm', ' hcv', ' hc', ' h'):
        i = name.find(suf)
        if i >= 0:
            return name[:i] + name[i + len(suf):]
    if name.endswith(' H'):
        return name[:-2]
    return name


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    data_dir, output = sys.argv[1], sys.argv[2]
    model = int(sys.argv[4]) if len(sys.argv) > 4 and sys.argv[3] == '--model' else 1
    img = Image.new('RGB', (1024, 767), (192, 192, 192))
    d = ImageDraw.Draw(img)
    d.polygon(outline(read(data_dir + '/CONTURCFR.DAT'), False), fill=FILL[model],
              outline=(0, 0, 0) if model == 4 else (128, 0, 0), width=2)
    d.polygon(outline(read(data_dir + '/MAREAR.DAT'), True), fill=(50, 84, 245), outline=(50, 84, 245), width=2)
    segs = segments(read(data_dir + '/FISGARIS.DAT'))
    for x1, y1, x2, y2, grosime, culoare, _ in segs:
        colour = CULORI[culoare] if model == 4 else (0, 0, 0)
        d.line([(x1, y1), (x2, y2)], fill=colour, width=max(1, r(grosime * SCARA_Y)))
    for x1, y1, x2, y2, grosime, culoare, bulina in segs:
        colour = CULORI[culoare] if model == 4 else (0, 0, 0)
        rad = r(2 * SCARA_X)
        d.ellipse([x2 - rad, y2 - rad, x2 + rad, y2 + rad], fill=(255, 255, 255), outline=colour)
        if bulina in (3, 4):
            rad = r(5 * SCARA_X)
            d.ellipse([x2 - rad, y2 - rad, x2 + rad, y2 + rad], fill=(255, 255, 255), outline=colour)
        elif 5 <= bulina <= 9:
            rad = r(8 * SCARA_X)
            d.ellipse([x2 - rad, y2 - rad, x2 + rad, y2 + rad], fill=(255, 255, 255), outline=(0, 0, 0))
        elif bulina == 10:
            rad = r(8 * SCARA_X)
            d.ellipse([x2 - rad, y2 - rad, x2 + rad, y2 + rad], fill=(255, 0, 0), outline=(0, 0, 0))
    names = stations(read(data_dir + '/NUMGSIRUESN.DAT'))
    by_upper = {}
    for nr in sorted(names):
        by_upper.setdefault(fara_extensie(names[nr][0]).upper(), nr)
    font = ImageFont.truetype('/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf', r(11 * SCARA_Y * 96 / 72))
    labels = read(data_dir + '/COOTEXD1DIA.DAT')
    for off in range(0, 150 * 94, 94):
        x, y = struct.unpack_from('<hh', labels, off)
        text = labels[off + 9:off + 9 + labels[off + 8]].decode('latin-1')
        if not text:
            continue
        nr = by_upper.get(text.upper())
        shown = fara_extensie(names[nr][1]) if nr else text
        x0, y0 = r(x * SCARA_X), r(y * SCARA_Y)
        if text == text.upper():
            d.text((x0 + 1, y0), shown.upper(), font=font, fill=(0, 0, 0))
            d.text((x0, y0), shown.upper(), font=font, fill=(255, 0, 0))
        else:
            d.text((x0, y0), shown, font=font, fill=(0, 0, 255) if model < 4 else (0, 0, 0))
    img.save(output)
    return 0


if __name__ == '__main__':
    sys.exit(main())
