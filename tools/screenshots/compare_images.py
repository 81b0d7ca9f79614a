#!/usr/bin/python3
"""Compares the pictures of two folders made by regression.sh make; prints the
box of differing pixels per picture and exits 1 when any picture differs
outside the parts that change from run to run: the main window's clock digits
(the time of the run) and the train list's route sketch end label (the sketch
animates, and the picture is taken at whichever tick it has reached)."""
import sys
from pathlib import Path

from PIL import Image, ImageChops

# Left, top, right, bottom of the parts that change between runs, at 1024 × 768.
CHANGING = {
    "main_window": (820, 78, 910, 102),  # the clock's digits
    "train_list": (870, 270, 970, 300),  # the sketch's end label
}
PICTURES = ["main_window", "connections", "connection_selected", "train_list"]


def inside(box, outer):
    return (box[0] >= outer[0] and box[1] >= outer[1] and box[2] <= outer[2]
            and box[3] <= outer[3])


def main():
    before, after = Path(sys.argv[1]), Path(sys.argv[2])
    failed = False
    for name in PICTURES:
        a = Image.open(before / f"{name}.png").convert("RGB")
        b = Image.open(after / f"{name}.png").convert("RGB")
        if a.size != b.size:
            print(f"{name}: size {a.size} != {b.size}")
            failed = True
            continue
        box = ImageChops.difference(a, b).getbbox()
        if box is None:
            print(f"{name}: identical")
        elif name in CHANGING and inside(box, CHANGING[name]):
            print(f"{name}: identical but the part that changes between runs")
        else:
            print(f"{name}: differs in {box}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
