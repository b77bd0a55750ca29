"""Isometric solids, measured in centimetres.

On the screen x runs down to the right, y down to the left and z upwards. Of a box we see the
top, the front (facing +y) and the side (facing +x).
"""

from palette import NIGHT, darker, lighter
from svg import ellipse, linear, matrix, path, place, polygon, rect

ACROSS, DOWN, UP = 0.4, 0.216, 0.44


def project(x, y, z=0):
    return (x - y) * ACROSS, (x + y) * DOWN - z * UP


def at(x, y, z, *children, scale=1):
    """A drawing moved so that its origin stands on a point of the room."""
    return place(children, *project(x, y, z), scale)


def on_top(z, *children):
    """A flat drawing laid on the level at height z."""
    return matrix(children, ACROSS, DOWN, -ACROSS, DOWN, *project(0, 0, z))


def on_front(x, y, z, *children):
    """A flat drawing on a face that looks towards +y, with its top left corner at x, y, z."""
    return matrix(children, ACROSS, DOWN, 0, UP, *project(x, y, z))


def on_side(x, y, z, *children):
    """A flat drawing on a face that looks towards +x, with its top left corner at x, y, z."""
    return matrix(children, ACROSS, -DOWN, 0, UP, *project(x, y, z))


def face(corners, fill, **style):
    return polygon([project(*corner) for corner in corners], fill, **style)


def box(x, y, z, width, depth, height, colour, top=None):
    right, near, high = x + width, y + depth, z + height
    # The front is laid under the whole outline, so that no seam shows between the faces.
    outline = [(x, y, high), (right, y, high), (right, y, z), (right, near, z), (x, near, z), (x, near, high)]
    return [
        face(outline, darker(colour, 0.1)),
        face([(right, y, high), (right, y, z), (right, near, z), (right, near, high)], darker(colour, 0.27)),
        face([(x, y, high), (right, y, high), (right, near, high), (x, near, high)],
             top or lighter(colour, 0.12)),
    ]


def disc(x, y, z, radius, fill, **style):
    return ellipse(*project(x, y, z), radius * ACROSS * 2 ** 0.5, radius * DOWN * 2 ** 0.5, fill, **style)


def cylinder(x, y, z, radius, height, colour, top=None):
    across, down = radius * ACROSS * 2 ** 0.5, radius * DOWN * 2 ** 0.5
    left, foot = project(x, y, z)
    wall = (f"M{left - across:.1f} {foot:.1f}a{across:.1f} {down:.1f} 0 0 0 {2 * across:.1f} 0"
            f"v{-height * UP:.1f}h{-2 * across:.1f}Z")
    return [path(wall, linear(colour, darker(colour, 0.3), towards=(1, 0))),
            disc(x, y, z + height, radius, top or lighter(colour, 0.15))]


def shadow(width, depth, x=0, y=0):
    return on_top(0, rect(x - 5, y - 5, width + 16, depth + 14, NIGHT, 14, opacity=0.17))


def table(width, depth, height, colour, legs, x=0, y=0):
    corners = [(x + 4, y + depth - 9), (x + width - 9, y + 4), (x + width - 9, y + depth - 9)]
    return [shadow(width, depth, x, y), [box(*corner, 0, 5, 5, height - 5, legs) for corner in corners],
            box(x, y, height - 5, width, depth, 5, colour)]
