"""SVG elements as strings, kept to the subset that Qt draws (SVG Tiny 1.2).

Keyword arguments become attributes: `stroke_width=2` is written as stroke-width="2".
Wherever children are expected, nested lists of elements do as well.
"""

import math
import re
import zlib

_gradients = {}


def number(value):
    return f"{round(value, 3) + 0.0:g}"


def flatten(children):
    if isinstance(children, str):
        return children
    return "\n".join(filter(None, (flatten(child) for child in children if child)))


def element(tag, children=None, **attributes):
    written = "".join(
        f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    if children is None:
        return f"<{tag}{written}/>"
    return f"<{tag}{written}>\n{flatten(children)}\n</{tag}>"


def document(width, height, *children):
    """A whole file, with the definitions of just those gradients that it uses."""
    body = flatten(children)
    used = [_gradients[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body)))]
    return element(
        "svg", [used and element("defs", used), body],
        xmlns="http://www.w3.org/2000/svg", version="1.2", baseProfile="tiny",
        width=width, height=height, viewBox=f"0 0 {width} {height}",
    ) + "\n"


def rect(x, y, width, height, fill, radius=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ring(x, y, radius, colour, width, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def path(outline, fill, **style):
    return element("path", d=outline, fill=fill, **style)


def line(outline, colour, width, fill="none", **style):
    """A stroked path with round ends and corners."""
    return path(outline, fill, stroke=colour, stroke_width=width,
                stroke_linecap="round", stroke_linejoin="round", **style)


def rounded(outline, colour, width, **style):
    """A filled path whose corners are softened by a stroke of its own colour."""
    return line(outline, colour, width, colour, **style)


def through(points):
    """The outline of straight lines through the points."""
    return "M" + " ".join(f"{number(round(x, 1))},{number(round(y, 1))}" for x, y in points)


def polygon(points, fill, **style):
    return path(through(points) + "Z", fill, **style)


def polar(radius, degrees, x=0, y=0):
    """The point at an angle clockwise from twelve o'clock."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star_outline(x, y, outer, inner, tips=5):
    corners = range(2 * tips)
    return through(polar(inner if i % 2 else outer, i * 180 / tips, x, y) for i in corners) + "Z"


def group(*children, **style):
    return element("g", children, **style)


def place(children, x=0, y=0, scale=1, turn=0):
    """The children scaled and turned about their origin, which is then moved to x, y."""
    steps = [(x or y) and f"translate({number(x)} {number(y)})",
             turn and f"rotate({number(turn)})", scale != 1 and f"scale({number(scale)})"]
    return group(children, transform=" ".join(filter(None, steps)) or None)


def matrix(children, *values):
    return group(children, transform=f"matrix({' '.join(map(number, values))})")


def mirrored(children):
    return group(children, transform="scale(-1 1)")


def both_sides(*children):
    """The children and their mirror image in the line x = 0."""
    return [children, mirrored(children)]


def around(count, *children):
    """The children repeated at even angles about the origin."""
    return [place(children, turn=i * 360 / count) for i in range(count)]


def linear(*colours, towards=(0, 1)):
    """A fill that runs through the colours; each is "#rrggbb" or ("#rrggbb", opacity)."""
    return _gradient("linearGradient", colours, x1=0, y1=0, x2=towards[0], y2=towards[1])


def diagonal(*colours):
    return linear(*colours, towards=(1, 1))


def radial(*colours):
    return _gradient("radialGradient", colours, cx=0.5, cy=0.5, r=0.5)


def glow(colour, opacity):
    return radial((colour, opacity), (colour, opacity * 0.45), (colour, 0))


def _gradient(tag, colours, **geometry):
    name = f"g{zlib.crc32(repr((tag, colours, geometry)).encode()):08x}"
    stops = [_stop(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]
    _gradients[name] = element(tag, stops, id=name, **geometry)
    return f"url(#{name})"


def _stop(offset, colour):
    colour, opacity = (colour, None) if isinstance(colour, str) else colour
    return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
