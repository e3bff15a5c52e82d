#!/usr/bin/python3
"""Prints the X11 bounding shape of a window as the tests read it.

    window-shape.py WINDOW

First line: the shape's width x height in device pixels. Second line: how
many pixels the outline leaves out at the left end of each of the first 25
rows, the top-left corner's profile. Fails when the four corners do not
mirror each other pixel for pixel.
"""
import sys

from Xlib import display
from Xlib.ext import shape

ROWS = 25

window = display.Display().create_resource_object("window", int(sys.argv[1], 0))
rectangles = window.shape_get_rectangles(shape.SK.Bounding).rectangles
if not rectangles:
    sys.exit("the window has no shape")
width = max(r.x + r.width for r in rectangles)
height = max(r.y + r.height for r in rectangles)


def span(row):
    """The first and one past the last pixel of the row inside the shape."""
    parts = [r for r in rectangles if r.y <= row < r.y + r.height]
    if not parts:
        return width, width
    return min(r.x for r in parts), max(r.x + r.width for r in parts)


corners = {"top left": [], "top right": [], "bottom left": [], "bottom right": []}
for row in range(ROWS):
    top, bottom = span(row), span(height - 1 - row)
    corners["top left"].append(top[0])
    corners["top right"].append(width - top[1])
    corners["bottom left"].append(bottom[0])
    corners["bottom right"].append(width - bottom[1])
print(f"{width}x{height}")
print(" ".join(map(str, corners["top left"])))
for name, profile in corners.items():
    if profile != corners["top left"]:
        sys.exit(f"the {name} corner is cut as {profile}, not as the top left one")
