"""Small objects that several scenes share."""

from palette import GOLD, GREEN, MIST, ORANGE, PAPER, SKY, STEEL, WHITE, darker, lighter
from people.clothes import bust
from svg import (circle, diagonal, ellipse, glow, line, linear, path, place, polar, polygon, rect, ring,
                 rounded, star_outline)

DOLLAR = "M6-6C4-11-7-11-7-4.5C-7 2 7-2 7 4.5C7 11-5 11-7 6M0-13V13"
ROUND_SHOULDERS = "M-42 68C-42 48-32 41-11 37H11C32 41 42 48 42 68Q42 73 36 73H-36Q-42 73-42 68Z"


def halo(colour):
    return [ellipse(0, 0, 158, 119, glow(colour, 0.3)), circle(0, -2, 96, colour, opacity=0.13)]


def ground(width=100, y=96, x=0):
    return ellipse(x, y, width, width * 0.11, glow("#05070F", 0.8))


def sparkles(*spots, colour=WHITE):
    """Each spot is x, y and a size."""
    return [place(path("M0-1Q.15-.15 1 0Q.15 .15 0 1Q-.15 .15-1 0Q-.15-.15 0-1Z", colour), *spot)
            for spot in spots]


def confetti(colours, count, radius):
    return [place(rect(-4, -2, 8, 4, colours[i % len(colours)], 1.5),
                  *polar(radius - i * 17 % 30, -80 + i * 160 / (count - 1), 0, 14), turn=i * 53)
            for i in range(count)]


def star(x, y, size, colour=GOLD):
    return rounded(star_outline(x, y, size, size * 0.5), colour, size * 0.25)


def coin(x, y, size):
    face = [circle(2.5, 1, 22, darker(ORANGE, 0.1)), circle(0, 0, 22, diagonal(lighter(GOLD, 0.35), GOLD)),
            ring(0, 0, 17.5, ORANGE, 1.4, opacity=0.6),
            place(line(DOLLAR, darker(ORANGE, 0.15), 3.6), scale=0.88)]
    return place(face, x, y, size / 22)


def coin_stack(x, foot, count):
    edge = path("M-24-9v9a24 9 0 0 0 48 0v-9Z", linear(GOLD, darker(ORANGE, 0.1), towards=(1, 0)))
    one = [edge, ellipse(0, -9, 24, 9, lighter(GOLD, 0.4)), ellipse(0, -9, 16, 5.5, GOLD)]
    return [place(one, x + i * 5 % 3, foot - i * 11) for i in range(count)]


def banknote(x, y, turn):
    return place([rect(-40, -21, 80, 42, GREEN, 5), rect(-35, -16, 70, 32, lighter(GREEN, 0.35), 3),
                  circle(0, 0, 13, darker(GREEN, 0.1)), place(line(DOLLAR, WHITE, 3.4), scale=0.68)], x, y,
                 turn=turn)


def text_lines(x, y, widths, step=13, colour=MIST):
    return [rect(x, y + i * step, width, 5.5, colour, 2.75) for i, width in enumerate(widths)]


def sheet(width, height, *content):
    """A page about the origin."""
    return [rect(4 - width / 2, 4 - height / 2, width, height, STEEL, 9),
            rect(-width / 2, -height / 2, width, height, linear(WHITE, PAPER), 9), content]


def badge(x, y, colour, symbol, size=24):
    """A disc with a white symbol, given as an outline about the origin."""
    return place([circle(0, 2.5, 24, darker(colour, 0.3)), circle(0, 0, 24, colour),
                  line(symbol, WHITE, 5.5)], x, y, size / 24)


TICK = "M-10 1-3 8 11-8"
CROSS = "M-8-8 8 8M8-8-8 8"
PLUS = "M-10 0H10M0-10V10"
EXCLAMATION = "M0-11V2M0 11v.1"
QUESTION = "M-7-6C-7-15 8-15 8-6C8-1 0-2 0 4M0 12.5v.1"


def trend(points, colour, width=8):
    """A line through the points that ends in an arrowhead."""
    (before_x, before_y), (x, y) = points[-2:]
    length = ((x - before_x) ** 2 + (y - before_y) ** 2) ** 0.5
    dx, dy = (x - before_x) / length * width * 1.6, (y - before_y) / length * width * 1.6
    return [line("M" + " ".join(f"{a},{b}" for a, b in points), colour, width),
            polygon([(x + dx * 1.2, y + dy * 1.2), (x - dy - dx / 3, y + dx - dy / 3),
                     (x + dy - dx / 3, y - dx - dy / 3)],
                    colour, stroke=colour, stroke_width=3, stroke_linejoin="round")]


def bars(x, foot, heights, width, colour):
    return [rect(x + i * width * 1.3, foot - height, width, height,
                 linear(lighter(colour, 0.25), darker(colour, 0.15)), width / 6)
            for i, height in enumerate(heights)]


def magnifier(x, y):
    return place([line("M26 26 38 38", MIST, 8), line("M38 38 60 60", ORANGE, 15),
                  circle(0, 0, 36, SKY, opacity=0.3),
                  ring(0, 0, 36, darker(SKY, 0.2), 8), line("M-23-8A24 24 0 0 1-7-23", WHITE, 4)], x, y)


def gear(x, y, size, colour):
    teeth = [place(rect(-5, -25, 10, 11, colour, 2), turn=angle) for angle in range(0, 360, 45)]
    return place([teeth, ring(0, 0, 13, colour, 11)], x, y, size / 25)


def heart(x, y, size, colour):
    return place(path("M0 9C-18-3-7-15 0-5C7-15 18-3 0 9Z", colour), x, y, size / 10)


def cloud(x, y, scale, colour):
    return place(path("M-40 24A23 23 0 0 1-38-22A34 34 0 0 1 26-24A25 25 0 1 1 40 24Z",
                      linear(lighter(colour), colour)), x, y, scale)


def person(who, x, y, scale, mood=None):
    return place(bust(who._replace(mood=mood or who.mood), ROUND_SHOULDERS), x, y, scale)
