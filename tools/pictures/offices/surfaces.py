"""Flat coverings for floors and walls, and the things that hang on walls."""

from random import Random

from logos import emblem
from palette import (ACCENT, BLUE, CORAL, CREAM, GOLD, GREEN, INK, LILAC, LIME, MIST, OAK, PAPER, PINK,
                     RAISED, RED, SKY, SLATE, STEEL, TEAL, VIOLET, WHITE, darker, lighter, mix)
from svg import circle, diagonal, glow, line, linear, path, place, polygon, rect, ring

DAY = ("#5DBDF0", "#D2F0FF", "#6FA3CE")  # top of the sky, horizon, buildings
DUSK = ("#6B55C8", "#FFB277", "#54408E")
DARK = ("#131A45", "#3D4FA5", "#1A2150")


def courses(colour, length, breadth, variation=0.07, stagger=True):
    """A covering of planks, bricks or tiles: a function of the width and height to be covered."""
    def cover(width, height):
        chance = Random(length)
        pieces = [rect(0, 0, width, height, darker(colour, 0.14))]
        for row, y in enumerate(range(0, height, breadth)):
            for x in range(-(row % 2) * length // 2 if stagger else 0, width, length):
                left, right = max(x, 0), min(x + length - 2, width)
                tone = (lighter if chance.random() < 0.5 else darker)(colour, chance.random() * variation)
                pieces.append(rect(left, y, right - left, min(breadth - 2, height - y), tone))
        return pieces
    return cover


def tiles(colour, size):
    return courses(colour, size, size, 0.05, stagger=False)


def paint(colour, dado=None):
    def cover(width, height):
        return [rect(0, 0, width, height, colour), dado and rect(0, height - 80, width, 80, dado)]
    return cover


def rug(x, y, width, depth, colour):
    return [rect(x, y, width, depth, colour, 14),
            rect(x + 12, y + 12, width - 24, depth - 24, "none", 8, stroke=lighter(colour, 0.3),
                 stroke_width=4)]


def _skyline(width, height, light):
    chance = Random(width)
    towers = []
    for tone, reach, step in ((mix(light[2], light[1], 0.5), 0.68, 31), (light[2], 0.5, 44)):
        for x in range(0, width - 12, step):
            top, across = round(height * (1 - reach * (0.35 + 0.65 * chance.random()))), min(step - 6,
                                                                                             width - x)
            towers.append(rect(x, top, across, height - top, tone))
            if tone == light[2] and across > 30:
                towers += [rect(x + 7 + i % 2 * 15, y, 8, 6, "#FFEBB0", opacity=0.8)
                           for i, y in enumerate(range(top + 8, height - 8, 11))]
    return towers


def _parkland(width, height):
    def hills(level, count, colour):
        bumps = f"q{width / count / 2:.1f} -60 {width / count:.1f} 0" * count
        return path(f"M0 {height}V{height * level:.0f}{bumps}V{height}Z", colour)

    clouds = [line(f"M{x} {36 + x % 37}h70m-48-13h26", WHITE, 20) for x in range(50, width - 100, 270)]
    woods = [circle(x, height * 0.8 - x % 13, 17 + x % 7, darker(GREEN, x % 3 * 0.1))
             for x in range(40, width - 30, 83)]
    return [clouds, hills(0.66, 3, "#8FD0B5"), hills(0.84, 5, LIME), woods]


def window(x, width, y=45, height=125, light=DAY, frame=WHITE, pane=70, park=False):
    panes = max(1, round(width / pane))
    bars = "".join(f"M{width * i / panes:.0f} 0V{height}" for i in range(1, panes))
    return place([rect(0, 0, width, height, linear(*light[:2])),
                  _parkland(width, height) if park else _skyline(width, height, light),
                  polygon([(20, height), (64, 0), (88, 0), (44, height)], WHITE, opacity=0.14),
                  line(f"M0 0H{width}V{height}H0Z{bars}", frame, 6)], x, y)


def arched_window(x):
    return [path(f"M{x} 85a55 55 0 0 1 110 0Z", DAY[0]), window(x, 110, 85, 110, frame=INK, pane=55),
            line(f"M{x} 85a55 55 0 0 1 110 0M{x + 55} 85V30M{x} 140h110", INK, 6)]


def blinds(x, width):
    return [window(x, width), [rect(x - 4, y, width + 8, 7, PAPER) for y in range(42, 86, 9)]]


def curtains(x, width, colour):
    return [window(x, width), line(f"M{x - 24} 34h{width + 48}", INK, 4),
            path(f"M{x - 20} 34h42q0 80-20 150h-22ZM{x + width + 20} 34h-42q0 80 20 150h22Z", colour)]


def roller_door(x, width, height):
    slats = "".join(f"M{x} {y}h{width}" for y in range(62, height, 24))
    return [rect(x - 9, 30, width + 18, height - 30, RAISED), rect(x, 39, width, height - 39, "#5E9DB8"),
            line(slats, darker(ACCENT), 2.5),
            [rect(left, 67, 40, 15, lighter(SKY, 0.6), 3) for left in range(x + 16, x + width - 40, 54)]]


def pegboard(x):
    tools = [line("M24 22V66M52 40V68", RED, 7), line("M13 22H35M52 18V40M82 30V68", SLATE, 6),
             ring(82, 22, 8, SLATE, 5),
             ring(125, 36, 17, GOLD, 6), line("M108 68h38", BLUE, 7)]
    return place([rect(0, 0, 165, 84, OAK, 4), tools], x, 45)


def whiteboard(x, y=55):
    sketch = [rect(16, 16, 34, 62, "none", 6, stroke=BLUE, stroke_width=3),
              line("M66 70 88 48 104 58 134 24m-13 1 13-1v13", RED, 3.5),
              rect(64, 14, 17, 17, GOLD), rect(86, 16, 17, 17, PINK)]
    return place([rect(0, 0, 150, 94, WHITE, 4, stroke=STEEL, stroke_width=5), sketch], x, y)


def dashboard(x, y=50, scale=1):
    bars = [rect(16 + 18 * i, 84 - rise, 12, rise, SKY) for i, rise in enumerate((18, 30, 26, 44, 56, 68))]
    pie = [ring(152, 42, 20, SLATE, 10), line("M152 22a20 20 0 1 1-19 26", GOLD, 10),
           line("M132 82h40", MIST, 5)]
    return place([rect(0, 0, 192, 100, INK, 6, stroke=SLATE, stroke_width=4), bars, pie], x, y, scale)


def poster(x, colour, y=55):
    art = [rect(5, 5, 54, 76, diagonal(colour, darker(colour, 0.35))), circle(40, 28, 11, CREAM),
           path("M5 81V66L22 44 36 62 45 53 59 70V81Z", INK, opacity=0.7)]
    return place([rect(0, 0, 64, 86, WHITE), art], x, y)


def mood_board(x):
    colours = (PINK, GOLD, SKY, VIOLET, TEAL, CORAL, LILAC)
    return place([rect(0, 0, 200, 110, WHITE, 5),
                  [rect(10 + i % 5 * 37, 9 + i // 5 * 32, 31, 27, colours[i * 3 % 7], 3) for i in range(15)]],
                 x, 45)


def rainbow(x, foot):
    return [path(f"M{x - radius} {foot}v-50a{radius} {radius} 0 0 1 {2 * radius} 0v50Z", colour)
            for radius, colour in ((170, VIOLET), (135, PINK), (100, CORAL), (65, GOLD))]


def clock(x, y=60):
    return [circle(x, y, 20, WHITE, stroke=INK, stroke_width=4), line(f"M{x} {y - 12}v12l9 5", INK, 3)]


def string_lights(width):
    swags = range(0, width - 99, 100)
    return [[line(f"M{x} 8q50 30 100 0", INK, 2),
             [[circle(x + dx, 26, 15, glow(GOLD, 0.7)), circle(x + dx, 26, 4.5, CREAM)] for dx in (28, 72)]]
            for x in swags]


def neon(outline, colour):
    return [line(outline, colour, 18, opacity=0.2), line(outline, lighter(colour, 0.3), 5)]


def sign(x, y, scale):
    return place([circle(0, 0, 70, RAISED), emblem()], x, y, scale)


def living_wall(x, width, height):
    chance = Random(width)
    greens = (GREEN, darker(GREEN), LIME, darker(TEAL), darker(GREEN, 0.35))
    return [rect(x, 12, width, height - 24, darker(GREEN, 0.5)),
            [circle(left + round(chance.random() * 10), y + round(chance.random() * 10), 19,
                    greens[int(chance.random() * 5)])
             for y in range(30, height - 30, 27) for left in range(x + 16, x + width - 16, 27)]]


def lift(x, height):
    return [rect(x, height - 205, 120, 205, darker(GOLD, 0.25)),
            rect(x + 9, height - 196, 102, 196, diagonal(PAPER, STEEL)),
            line(f"M{x + 60} {height - 195}v193", SLATE, 2), rect(x + 42, height - 228, 36, 13, GOLD, 4)]
