#!/usr/bin/python3
"""Prints the X11 bounding shape of a window, and its painted background as
the screen shows it, as the tests read them.

    window-shape.py WINDOW

First line: the shape's width x height in device pixels. Second line: how
many pixels the outline leaves out at the left end of each of the first 25
rows, the top-left corner's profile. Third line: the same profile of the
pixels that show the window's background colour (that of the middle of its
top row), read from the screen, so the corners as they are painted. Fails
when the four corners of either do not mirror each other pixel for pixel.
The window must lie wholly on the screen, with nothing over it.
"""
import sys

from Xlib import X, display
from Xlib.ext import shape

ROWS = 25

server = display.Display()
root = server.screen().root
window = server.create_resource_object("window", int(sys.argv[1], 0))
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


def profile(what, span):
    """The top-left corner's profile; exits if another corner differs."""
    corners = {"top left": [], "top right": [], "bottom left": [], "bottom right": []}
    for row in range(ROWS):
        top, bottom = span(row), span(height - 1 - row)
        corners["top left"].append(top[0])
        corners["top right"].append(width - top[1])
        corners["bottom left"].append(bottom[0])
        corners["bottom right"].append(width - bottom[1])
    for name, cut in corners.items():
        if cut != corners["top left"]:
            sys.exit(f"the {name} corner is {what} as {cut}, the top left one as {corners['top left']}")
    return corners["top left"]


# The screen's pixels over the window, 32 bits each with blue first, as
# Xvfb keeps a screen of depth 24.
origin = window.translate_coords(root, 0, 0)
left, top = -origin.x, -origin.y
shown = root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data


def colour(x, y):
    offset = (y * width + x) * 4
    return bytes(shown[offset : offset + 3])


# The window's background is never black; an unpainted pixel of its
# translucent surface shows black on a screen without a compositor.
background = colour(width // 2, 0)
if background == bytes(3):
    sys.exit("the window is not painted yet")


def painted_span(row):
    """The first and one past the last pixel of the row in the background's
    colour, looked for from each end up to the middle."""
    first = next((x for x in range(width // 2) if colour(x, row) == background), width // 2)
    last = next((x for x in range(width - 1, width // 2, -1) if colour(x, row) == background),
                width // 2)
    return first, last + 1


print(f"{width}x{height}")
print(" ".join(map(str, profile("cut", span))))
print(" ".join(map(str, profile("painted", painted_span))))
