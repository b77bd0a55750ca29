"""Company marks, the game's own emblem and its icon, each drawn about the origin.

Saves hold indexes into MARKS: only append.
"""

from palette import ACCENT, NIGHT, RAISED, SKY, WHITE
from svg import (around, both_sides, circle, diagonal, document, ellipse, glow, line, linear, path, place,
                 polar, rect, ring, rounded, star_outline, through)

SOFT = "#A9DDF5"


def _pierced(outline, colour=WHITE):
    return path(outline, colour, fill_rule="evenodd")


def _hexagon(radius):
    return through(polar(radius, angle) for angle in range(0, 360, 60)) + "Z"


MARKS = {
    "bolt": [line(_hexagon(48), SOFT, 7), rounded("M7-29-18 5H-2L-7 29 18-6H2Z", WHITE, 4)],
    "planet": [path("M-31 9A32 32 0 1 1 30-12Q4 6-31 9ZM-24 22Q8 18 32 3A32 32 0 0 1-24 22Z", WHITE),
               line("M-37-1C-70 26-20 22 10 9S66-26 30-24", SOFT, 5), circle(36, 36, 5, SOFT)],
    "peaks": [rounded("M-50 34-14-34 8 8-6 34Z", WHITE, 4), rounded("M7 34 28-6 50 34Z", SOFT, 4),
              circle(25, -30, 9, WHITE)],
    "fox": [both_sides(path("M-.3-16H16L44-46V2L10 24-.3 10Z", WHITE), path("M44 10 5 48V36L12 31Z", SOFT)),
            path("M0 20 7 28 0 35-7 28Z", WHITE)],
    "sprout": [path("M2 14C-4-24 16-44 48-44C50-10 34 12 2 14Z", WHITE),
               path("M-8 26C-36 26-50 8-48-16C-22-16-6 0-8 26Z", SOFT), line("M-3 46Q-5 22 10 2", WHITE, 7)],
    "rocket": place([_pierced("M0-58C22-40 23-6 15 22H-15C-23-6-22-40 0-58ZM0-28a9 9 0 1 0 .01 0Z"),
                     both_sides(path("M24-2 37 18V36L20 24Z", SOFT)),
                     path("M-10 29H10Q9 46 0 58Q-9 46-10 29Z", SOFT)], turn=45),
    "gem": [both_sides(path("M18-36H28L50-12H27Z", SOFT), path("M26-6H50L8 44Z", SOFT)),
            path("M-11-36H11L20-12H-20ZM-19-6H19L0 46Z", WHITE)],
    "owl": [both_sides(ring(22, -2, 19, WHITE, 7), circle(22, -2, 7.5, SOFT),
                       rounded("M0-20Q22-40 46-40L40-26Q18-32 0-16Z", WHITE, 3)),
            rounded("M-9 24H9L0 42Z", SOFT, 4)],
    "crown": [rounded("M-36 18-44-22-19-2 0-32 19-2 44-22 36 18Z", WHITE, 5), rect(-38, 28, 76, 11, SOFT, 5),
              [circle(x, y, 6, SOFT) for x, y in ((-46, -34), (0, -45), (46, -34))]],
    "flame": [_pierced("M2-52C4-26 36-18 36 14A36 36 0 0 1-36 14C-36 0-28-10-22-18Q-19-6-13-4"
                       "C-17-24-10-42 2-52Z"
                       "M0 2C-6 12-19 18-19 28A19 15 0 0 0 19 28C19 18 6 12 0 2Z"),
              path("M0 16Q18 34 0 36Q-18 34 0 16Z", SOFT)],
    "tide": [line(f"M-44 {y}q15-18 29.3 0t29.3 0t29.4 0", colour, 11)
             for y, colour in ((-27, SOFT), (0, WHITE), (27, SOFT))],
    "kite": [rounded("M46-40-50-2-20 10Z", WHITE, 3), rounded("M48-34-8 16 28 38Z", WHITE, 3),
             rounded("M-14 21-14 44 0 30Z", SOFT, 3)],
    "lotus": [path("M0-44C22-20 20 10 0 28C-20 10-22-20 0-44Z", WHITE),
              both_sides(path("M9 30Q26 10 23-14L44-24C48 4 36 26 9 30Z", SOFT),
                         path("M6 37Q34 36 46 16L56 18Q42 50 6 37Z", WHITE))],
    "chip": [rect(-28, -28, 56, 56, "none", 10, stroke=WHITE, stroke_width=8),
             place(rect(-10, -10, 20, 20, WHITE, 3), turn=45),
             around(4, line("M-15-39v-9M0-39v-9M15-39v-9", SOFT, 6))],
    "sunrise": [path("M-28 16A28 28 0 0 1 28 16Z", WHITE), line("M-46 27H46M-24 42H24", WHITE, 7),
                [line(through([polar(39, a, 0, 14), polar(52, a, 0, 14)]), SOFT, 7)
                 for a in range(-70, 71, 35)]],
    "shield": [line("M0-47 39-34V0C39 24 20 40 0 48C-20 40-39 24-39 0V-34Z", WHITE, 7),
               line("M-18-2 0-18 18-2M-15 19 0 5 15 19", SOFT, 8)],
    "whale": [_pierced("M-50 10C-50-22-8-22 8-2C18 10 30 8 31-6Q19-12 19-27Q32-26 36-17"
                       "Q42-26 54-25Q53-10 43-6C44 26 20 40-14 40C-38 40-50 28-50 10Z"
                       "M-29 8a4 4 0 1 0 .01 0Z"), line("M-22-23Q-22-40-34-37M-22-23Q-22-44-9-39", SOFT, 5)],
    "compass": [place(around(4, line("M-17-38A42 42 0 0 1 17-38", SOFT, 6)), turn=45),
                rounded(star_outline(0, 0, 52, 15, 4), WHITE, 2)],
    "molecule": [around(3, line("M0 0V-22", SOFT, 7), ring(0, -37, 11, WHITE, 7)), circle(0, 0, 15, WHITE)],
    "robot": [_pierced("M-20-24H20A18 18 0 0 1 38-6V24A18 18 0 0 1 20 42"
                       "H-20A18 18 0 0 1-38 24V-6A18 18 0 0 1-20-24Z"
                       "M-17-8A12 12 0 0 0-17 16H17A12 12 0 0 0 17-8Z"), line("M0-26V-38", WHITE, 5),
              circle(0, -43, 7, SOFT),
              both_sides(circle(15, 4, 5.5, SOFT), rect(43, -3, 8, 24, SOFT, 4))],
}


def emblem():
    """A raven's head inside an open ring, which also reads as the letter C."""
    head = ("M-27 26C-33 8-30-8-20-18C-11-28 5-29 15-19C30-19 46-12 56 1L20 1L46 5Q30 11 17 11"
            "L18 21 12 19 12 31 5 27 3 38Q-15 39-27 26ZM4-15.5a4.2 4.2 0 1 0 .01 0Z")
    return [line("M38-32A49.7 49.7 0 1 0 38 32", diagonal(SKY, ACCENT), 10), _pierced(head),
            path("M-27 26Q-32 10-29-2C-20 14-10 22 5 27L3 38Q-15 39-27 26Z", SOFT)]


def icon():
    return [rect(-60, -60, 120, 120, linear(RAISED, NIGHT), 27), ellipse(0, 0, 58, 58, glow(ACCENT, 0.5)),
            place(emblem(), scale=0.8)]


def _square(drawing):
    return document(128, 128, place(drawing, 64, 64))


def pictures():
    for index, mark in enumerate(MARKS.values()):
        yield f"logos/logo-{index:02}.svg", _square(mark)
    yield "brand/emblem.svg", _square(emblem())
    yield "icon.svg", _square(icon())
