"""Hair and hats. Each style returns what lies behind the body and what lies over the face.

The face is centred on the origin, 48 wide, from y = -28 (crown) to 30 (chin).
"""

from palette import BLUE, GOLD, PINK, RED, WHITE, darker, lighter
from svg import both_sides, circle, ellipse, line, path, polar, rect, rounded

SCALP = "M-24 0C-30-40 30-40 24 0L21-1C21-9 19-15 15-18Q0-21-15-18C-19-15-21-9-21-1Z"
CENTRE_PARTING = "M-25 4C-33-43 33-43 25 4C22-9 9-12 0-22C-9-12-22-9-25 4Z"
SIDE_SWEEP = "M-26 10C-36-44 36-44 26 10C24-4 17-10 12-20C4-10-12-11-20-6Q-24 0-26 10Z"


def _shine(colour, outline="M-16-23Q-11-28-4-29"):
    return line(outline, lighter(colour, 0.22), 2.2)


def bald(_colour):
    return [], line("M-14-19Q-10-24-4-24", WHITE, 2.4, opacity=0.3)


def buzz(colour):
    return [], path(SCALP, colour)


def receding(colour):
    return [], both_sides(path("M21 1Q23-12 16-22C27-22 30-9 25 0Z", colour))


def quiff(colour):
    outline = ("M-24 1C-29-12-28-25-20-28C-17-41 6-43 22-37Q22-33 20-30C29-25 28-10 24 1"
               "L21-1Q21-12 16-18C6-13-8-15-16-18Q-21-12-21-1Z")
    return [], [path(outline, colour), _shine(colour, "M-12-27Q-4-35 10-34M-2-24Q4-29 12-28")]


def parted(colour):
    outline = ("M-24 1C-30-14-27-29-14-30C-2-41 34-36 24 1L21-1Q21-8 19-13"
               "C8-11-6-14-13-21Q-21-14-21-1Z")
    return [], [path(outline, colour), _shine(colour, "M-7-27Q4-21 16-21")]


def fringe(colour):
    outline = "M-25 2C-37-47 37-47 25 2L20-10 15-14 12-10 5-15 2-10-6-15-9-10-15-14-21-8Z"
    return [], [path(outline, colour), _shine(colour)]


def spikes(colour):
    outline = "M-23-6-27-22-21-23-22-34-12-31-8-41 0-34 9-41 12-32 23-34 21-24 27-21 23-6 17-18H-17Z"
    return [], [path(SCALP, colour), rounded(outline, colour, 2), _shine(colour, "M-9-25-7-32M5-25 8-32")]


def curls(colour):
    locks = [circle(*polar(21, angle, 0, -9), 8.5, colour) for angle in range(-66, 67, 22)]
    brow = [circle(x, -21, 7, colour) for x in (-13, -4, 5, 14)]
    return [], [path(SCALP, colour), locks, brow, _shine(colour, "M-14-27q2-5 7-4M4-30q5-2 7 3")]


def afro(colour):
    edge = [circle(*polar(26, angle, 0, -11), 10, colour) for angle in range(-120, 121, 24)]
    return [circle(0, -11, 29, colour), edge], [
        path(SCALP, colour), _shine(colour, "M-24-25q2-6 7-8M-10-37q4-2 8-1")]


def topknot(colour):
    return [circle(0, -37, 8.5, colour), rect(-6, -33, 12, 4, GOLD, 2)], [path(SCALP, colour),
                                                                          _shine(colour, "M-13-22-7-26")]


def locs(colour):
    strands = both_sides(line("M8-28Q33-30 32 6M10-24Q28-18 27 20", colour, 7))
    top = both_sides(line("M1-31Q19-33 23-9M1-28Q12-27 14-16M0-28Q4-24 4-18", colour, 6.5))
    return strands, [path(SCALP, colour), top, both_sides(_shine(colour, "M8-29Q17-27 20-18"))]


def beanie(colour):
    ribs = "".join(f"M{x}-20v6" for x in range(-20, 21, 5))
    return [], [path(SCALP, colour), path("M-25-18C-26-48 26-48 25-18Z", RED),
                rect(-27, -23, 54, 12, darker(RED, 0.15), 5), line(ribs, darker(RED, 0.3), 1.2)]


def cap(colour):
    return [], [path(SCALP, colour), path("M-25-14C-27-45 27-45 25-14Z", BLUE),
                path("M-28-11C-18-24 18-24 28-11Q0-17-28-11Z", darker(BLUE, 0.35)),
                circle(0, -28, 3.6, WHITE)]


def turban(_colour):
    cloth = darker(BLUE, 0.3)
    return [], [path("M-24 3C-38-22-22-42 0-43C22-42 38-22 24 3Q17-13 0-21Q-17-13-24 3Z", cloth),
                line("M0-21Q10-31 19-33M-25-9Q-14-28 9-39M-25-21Q-17-33-3-40M25-9Q18-21 6-26", BLUE, 1.6)]


def long(colour):
    behind = path("M-28-6C-30-44 30-44 28-6L32 42Q0 54-32 42Z", darker(colour, 0.15))
    return behind, [path(SIDE_SWEEP, colour), _shine(colour)]


def waves(colour):
    side = path("M-1-34C20-37 31-22 30-8C38 0 31 8 35 16C42 28 34 44 20 44H-1Z", darker(colour, 0.12))
    return both_sides(side), [path(CENTRE_PARTING, colour), _shine(colour, "M-19-17Q-14-26-6-27")]


def bob(colour):
    behind = path("M-29-4C-32-45 32-45 29-4C32 16 32 29 20 30H-20C-32 29-32 16-29-4Z", darker(colour, 0.2))
    front = path("M-24 24C-33 16-33-35 0-35S33 16 24 24Q23 4 19-11Q0-14-19-11Q-23 4-24 24Z", colour)
    return behind, [front, _shine(colour)]


def pixie(colour):
    outline = "M-25 5C-38-44 34-47 25 4Q21-8 15-18C8-9-6-8-17-9Q-22-4-25 5Z"
    return [], [path(outline, colour), _shine(colour, "M-16-17Q-2-18 6-27")]


def ponytail(colour):
    tail = path("M12-30C34-46 44-20 38 2C35 14 38 22 42 28C24 28 22 6 22-10Z", darker(colour, 0.12))
    return [tail, circle(21, -26, 5.5, PINK)], pixie(colour)[1]


def bun(colour):
    return [circle(0, -36, 11.5, darker(colour, 0.12)), _shine(colour, "M-6-39q3-4 8-4")], [
        path(CENTRE_PARTING, colour), _shine(colour, "M-18-17Q-14-24-7-26")]


def puffs(colour):
    puff = [circle(*polar(7, angle, 23, -28), 7.5, colour) for angle in range(0, 360, 45)]
    return both_sides(puff), [path(SCALP, colour), both_sides(line("M14-29Q21-26 24-19", GOLD, 2.6))]


def braids(colour):
    plait = [ellipse(25 + i * 0.6, 12 + i * 8, 6 - i * 0.4, 5.6, darker(colour, 0.15 * (i % 2)))
             for i in range(5)]
    return [], [both_sides(plait, rect(23.5, 47, 8, 3.4, GOLD, 1.7)), path(CENTRE_PARTING, colour),
                _shine(colour, "M-18-17Q-14-24-7-26")]


def headscarf(colour):
    wrap = ("M0-36C22-36 31-18 30 4C30 20 27 28 25 34L29 44Q0 66-29 44L-25 34C-27 28-30 20-30 4"
            "C-31-18-22-36 0-36ZM0-20C-14-19-21-8-21 4C-21 19-10 29 0 29S21 19 21 4C21-8 14-19 0-20Z")
    folds = line("M24 22Q12 42-18 39M24 37Q10 50-12 47", darker(colour, 0.22), 1.8)
    return [], [path(wrap, colour, fill_rule="evenodd"), folds, _shine(colour)]


STYLES = {style.__name__: style for style in (
    bald, buzz, receding, quiff, parted, fringe, spikes, curls, afro, topknot, locs, beanie, cap,
    turban, long, waves, bob, pixie, ponytail, bun, puffs, braids, headscarf)}
