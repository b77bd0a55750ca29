"""The six devices, each drawn about the origin and about 190 across."""

from illustrations.things import gear, text_lines
from palette import (BLUE, CORAL, GOLD, GREEN, INK, LILAC, MIST, NIGHT, ORANGE, PANEL, PAPER, PINK, RAISED, RED,
                     SKY, SLATE, STEEL, TEAL, VIOLET, WHITE, darker, lighter)
from svg import both_sides, circle, diagonal, glow, line, linear, matrix, path, place, polygon, rect, ring

GLASS = "#0B0E1A"
APP_COLOURS = (CORAL, GOLD, GREEN, SKY, PINK, LILAC)
HALF_PAST_TWELVE = ("M-24-55l4-3v20M-13-54c2-7 12-4 9 3l-9 13h10M2-52v.1M2-43v.1"
                    "M8-58h9l-5 8c9 0 7 15-4 11M22-48a4.5 10 0 0 1 9 0a4.5 10 0 0 1-9 0")
VISOR = ("M-46-42H46C74-42 86-24 86 0C86 28 70 44 46 44"
         "C20 44 18 28 0 28S-20 44-46 44C-70 44-86 28-86 0C-86-24-74-42-46-42Z")
WATCH_STRAP = "M-34-96H4C26-96 32-70 32-44V44C32 70 26 96 4 96H-34C-22 86-28 66-28 44V-44C-28-66-22-86-34-96Z"


def _angled(*children):
    return matrix(children, 0.95, -0.09, 0, 1, 0, 0)


def _slab(width, height, radius, colour, thickness):
    """A rounded plate that shows its left edge."""
    def plate(shift, fill):
        return rect(-width / 2 - shift, -height / 2 - shift * 0.15, width, height, fill, radius)

    return [plate(thickness, darker(colour, 0.35)), plate(thickness / 2, darker(colour, 0.2)),
            plate(0, diagonal(lighter(colour, 0.3), colour, darker(colour, 0.25)))]


def _glare(x, y, width, height):
    return polygon([(x + width * 0.45, y), (x + width * 0.8, y), (x, y + height * 0.85),
                    (x, y + height * 0.48)], WHITE, opacity=0.1)


def _lens(x, y, size):
    return place([circle(0, 0, 10, MIST), circle(0, 0, 8.4, GLASS), circle(0, 0, 4.4, darker(BLUE, 0.35)),
                  circle(-2, -2, 1.6, WHITE)], x, y, size / 10)


def phone_back(colour=BLUE):
    return _angled(_slab(88, 178, 16, colour, 7), rect(-36, -81, 30, 56, darker(colour, 0.45), 14),
                   _lens(-21, -66, 11),
                   _lens(-21, -40, 11), circle(3, -70, 3.5, lighter(GOLD, 0.6)),
                   path("M4-4-8 13H-1L-4 27 9 9H2Z", WHITE, opacity=0.6))


def phone(colour=BLUE, screen=None):
    dock = [rect(-31 + 16.5 * i, 60, 12.5, 12.5, APP_COLOURS[i], 4) for i in range(4)]
    home = [path("M-38 10C-14-22 8 44 38-6V50H-38Z", linear((WHITE, 0.25), (WHITE, 0))),
            place(line(HALF_PAST_TWELVE, WHITE, 2), -3), dock]
    return _angled(_slab(88, 178, 16, colour, 7), rect(-42, -87, 84, 174, GLASS, 14),
                   rect(-38.5, -83.5, 77, 167, diagonal(CORAL, "#A24FD6", darker(BLUE, 0.25)), 11),
                   screen or home, circle(0, -75, 3, GLASS), _glare(-38.5, -83.5, 77, 167))


def phone_pair():
    return [place(phone_back(), -36, -6, 0.97), place(phone(), 38, 4)]


def headphones():
    cup = place([rect(-20, -38, 30, 78, diagonal(SLATE, INK), 15),
                 rect(0, -34, 28, 70, diagonal(lighter(CORAL), RED, darker(RED)), 14),
                 rect(21, -19, 11, 40, darker(RED, 0.3), 5.5), line("M8-24V-2", WHITE, 3, opacity=0.45)], 53,
                48, turn=10)
    return place([line("M-57-36C-38-84 38-84 57-36", SLATE, 17),
                  both_sides(line("M73-18Q77 4 70 26", MIST, 6), cup),
                  line("M-73-16C-66-108 66-108 73-16", diagonal(lighter(CORAL), RED), 14),
                  line("M-54-58Q-38-81-10-86", WHITE, 3, opacity=0.45)], turn=-8)


def laptop():
    keys = [rect(-72 + 12.2 * column, 8 + 11 * row, 10.4, 8.6, RAISED, 2) for row in range(4)
            for column in range(12)]
    deck = [rect(-84, 0, 168, 88, linear(MIST, PAPER), 8), keys, rect(-26, 57, 52, 24, MIST, 4)]
    app = [rect(-62, -40, 82, 58, NIGHT, 5, opacity=0.85),
           [circle(-55 + 7 * i, -33, 2, c) for i, c in enumerate((RED, GOLD, GREEN))],
           text_lines(-55, -24, (36, 58, 44, 26), 9.5, SKY), rect(8, -12, 56, 46, WHITE, 5),
           line("M15 25 27 11 38 17 56-3", VIOLET, 3.5)]
    lid = [_slab(168, 112, 8, MIST, 3), rect(-82, -54, 164, 108, GLASS, 6),
           rect(-77, -49, 154, 96, diagonal(SKY, BLUE, VIOLET), 3), app, _glare(-77, -49, 154, 96)]
    return [matrix(rect(-84, 0, 168, 88, SLATE, 8), 0.95, -0.09, 0.5, 0.48, -20, 41),
            matrix(deck, 0.95, -0.09, 0.5, 0.48, -20, 36),
            place(_angled(lid), -20, -20)]


def smartwatch():
    strap = linear(darker(TEAL, 0.4), TEAL, lighter(TEAL), TEAL, darker(TEAL, 0.4))
    dial = [ring(0, 0, 40, RAISED, 6), line("M0-40A40 40 0 1 1-38 12", diagonal(GOLD, PINK), 6),
            [place(line("M0-30v4", MIST, 1.8), turn=angle) for angle in range(0, 360, 30)],
            line("M-13-11 0 0 20-15", WHITE, 4), line("M0 0-6 24", CORAL, 1.8), circle(0, 0, 3.6, CORAL)]
    return place([path("M-34-96C-92-92-92 92-34 96H-10V84C-62 84-62-84-10-84V-96Z", darker(TEAL, 0.45)),
                  path(WATCH_STRAP, strap),
                  rect(52, -10, 14, 20, MIST, 4), circle(-6, 0, 56, SLATE),
                  circle(2, 0, 56, diagonal(WHITE, STEEL)),
                  circle(2, 0, 50, GLASS), place(dial, 2)], 6, turn=10)


# What holds a television up, drawn before the set and below its lower edge. A set on the wall has no stand:
# the wall and the set's shadow on it instead.
TELEVISION_STANDS = {
    "wall": lambda: [rect(-144, -90, 288, 184, linear(RAISED, PANEL), 16, opacity=0.55),
                     rect(-108, -52, 236, 138, "#05070F", 12, opacity=0.25),
                     rect(-107, -55, 232, 134, "#05070F", 8, opacity=0.4)],
    "feet": lambda: line("M-74 60-90 86M-74 60-60 82M74 60 90 86M74 60 60 82", STEEL, 5),
    "pedestal": lambda: [rect(-12, 58, 24, 26, linear(STEEL, SLATE), 3),
                         path("M-54 80H54L64 88H-64Z", linear(MIST, STEEL)), rect(-64, 88, 128, 5, SLATE, 2)],
    "crescent": lambda: [line("M0 60V92", STEEL, 7),
                         path("M-84 82C-56 104 56 104 84 82C54 95-54 95-84 82Z", linear(MIST, STEEL))],
}


def television(stand="feet"):
    """The stand is one of TELEVISION_STANDS."""
    view = [rect(-111, -62, 222, 122, linear("#4C3FB5", PINK, GOLD), 2), circle(28, 8, 50, glow(WHITE, 0.6)),
            circle(28, 8, 21, lighter(GOLD, 0.7)),
            path("M-111 60V8L-72-26-44 4-24-8 18 34 62 14 82-4 111 22V60Z",
                 linear(VIOLET, darker(VIOLET, 0.3))),
            path("M-72-26-58-11-67-13-73-6-78-14-87-13Z", lighter(PINK, 0.7)),
            path("M-111 60V36Q-70 16-24 42T111 36V60Z", darker(VIOLET, 0.6))]
    return _angled(TELEVISION_STANDS[stand](), _slab(232, 134, 6, SLATE, 5),
                   rect(-114, -65, 228, 130, GLASS, 4), view, _glare(-111, -62, 222, 122))


def vr_headset():
    def shell(fill, shift=0):
        return place(path(VISOR, fill), shift, shift * 0.6)

    visor = [shell(INK, -18), shell(STEEL, -10), shell(MIST, -5), shell(linear(WHITE, MIST)),
             place(shell(diagonal(darker(VIOLET, 0.1), GLASS, darker(BLUE, 0.2))), 0, -1, 0.87),
             line("M-58-12Q-54-26-38-27H10", WHITE, 3.5, opacity=0.4),
             line("M-34 4H34", SKY, 12, opacity=0.2),
             line("M-34 4H34", SKY, 3.5), both_sides(_lens(54, 12, 6.5))]
    return [line("M-92-14C-116-66 40-78 70-22", darker(VIOLET, 0.3), 20),
            line("M-92-14Q-86 2-64 12", VIOLET, 20),
            path("M-4-16C-8-56-26-70-50-62C-40-82 18-84 22-18Z", linear(lighter(VIOLET), VIOLET)),
            place(_angled(visor), 14, 22)]


def operating_system():
    symbols = ("M-7 5V-5H7V5H-2L-7 9Z", "M0-7A7 7 0 1 0 .1-7M0-3V0H3", "M-4-7 7 0-4 7Z",
               "M-7 6V1M0 6V-6M7 6V-2")

    def tile(index, x, y, scale):
        colour = (GREEN, ORANGE, PINK, BLUE)[index]
        return place([rect(-16, -16, 32, 32, diagonal(lighter(colour), colour), 9),
                      line(symbols[index], WHITE, 2.4)], x, y, scale)

    apps = [rect(-31 + 22 * (i % 3), -14 + 23 * (i // 3), 18, 18, APP_COLOURS[i * 5 % 6], 5)
            for i in range(12)]
    return [phone(SLATE, [rect(-31, -63, 62, 41, WHITE, 7, opacity=0.25), gear(0, -42.5, 15, WHITE), apps]),
            _angled(tile(0, -88, -52, 1.4), tile(1, -82, 26, 1.15), tile(2, 84, -26, 1.2),
                    tile(3, 88, 48, 1.45))]
