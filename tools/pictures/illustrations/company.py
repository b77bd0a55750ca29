"""Scenes of running the company: its hub cards, money and marketing."""

from illustrations import gadgets
from illustrations.things import (EXCLAMATION, TICK, badge, banknote, bars, coin, coin_stack, confetti,
                                  ground, halo, heart, magnifier, person, sheet, sparkles, star, text_lines,
                                  trend)
from iso import at, box, on_front, on_side
from offices.leisure import tree
from palette import (ACCENT, BLUE, CORAL, GOLD, GREEN, LILAC, MIST, NIGHT, ORANGE, PAPER, PINK, RAISED, RED,
                     SKY, SLATE, STEEL, TEAL, VIOLET, WALNUT, WHITE, darker, lighter)
from people.cast import MEN, WOMEN
from svg import both_sides, circle, diagonal, ellipse, line, linear, path, place, rect, ring, rounded


def workers():
    return [halo(SKY), ground(140), person(MEN[7], -78, -6, 1.2), person(MEN[2], 78, -6, 1.2),
            person(WOMEN[0], 0, -12, 1.48)]


def _block(x, y, width, depth, floors, colour):
    def panes(length):
        return [rect(left, 14 + 38 * floor, 22, 25,
                     lighter(GOLD, 0.4) if (left + floor * floor) % 5 == 0 else darker(SKY, 0.15), 2)
                for floor in range(floors) for left in range(10, length - 22, 29)]

    height = floors * 38 + 14
    return [box(x, y, 0, width, depth, height, colour), on_front(x, y + depth, height, panes(width)),
            on_side(x + width, y + depth, height, panes(depth)),
            box(x + 20, y + 20, height, 44, 36, 14, STEEL)]


def offices():
    town = [box(0, 0, -14, 300, 300, 14, SLATE), _block(20, 20, 129, 129, 6, PAPER),
            _block(165, 30, 100, 100, 3, CORAL),
            _block(30, 165, 100, 100, 2, BLUE),
            [at(x, y, 0, tree().drawing, scale=0.42) for x, y in ((235, 160), (165, 235))]]
    return [halo(SKY), place(town, 0, -14, 0.93)]


def finances():
    return [halo(GREEN), ground(130), banknote(-78, 18, -24), coin_stack(-40, 86, 3), coin_stack(14, 86, 6),
            coin_stack(68, 86, 9),
            coin(-86, 72, 24), trend([(-92, -30), (-46, -62), (-14, -44), (46, -86)], GREEN),
            sparkles((108, -40, 9), (122, -14, 5))]


def contracts():
    page = sheet(126, 168, rect(-46, -64, 58, 10, ACCENT, 5), text_lines(-46, -40, (92, 84, 92, 56)),
                 line("M-44 54c14-38 20-22 8 0c10-16 12-12 14-3c6-9 8 3 22-3", BLUE, 3),
                 line("M-46 64H8", MIST, 2))
    pen = [rect(-7, -62, 14, 94, linear(SKY, BLUE, towards=(1, 0)), 6), rect(-7, -34, 14, 6, GOLD),
           path("M-7 28H7L0 50Z", GOLD)]
    return [halo(GOLD), ground(), place(sheet(120, 160), -26, 0, turn=-13), place(page, -4, -2, turn=3),
            place(pen, 78, 12, turn=32), badge(-78, 62, GREEN, TICK)]


def leaderboard():
    metal = linear(lighter(GOLD, 0.4), GOLD, ORANGE, towards=(1, 0))
    cup = [both_sides(line("M30-84H50Q52-52 22-48", GOLD, 7)), rect(-6, -42, 12, 28, ORANGE),
           path("M-35-96H35C36-54 22-36 0-34C-22-36-36-54-35-96Z", metal),
           rect(-24, -18, 48, 14, metal, 4), star(0, -69, 13, WHITE)]
    steps = [rect(x, top, 76, 96 - top, linear(colour, darker(colour, 0.35)), 7)
             for x, top, colour in ((-116, 34, SLATE), (40, 50, SLATE), (-38, 4, ACCENT))]
    ranks = line("M-7 38 3 30V68M-86 58c3-12 22-7 14 5l-14 17h18M71 62h14l-8 9c14 0 11 19-7 13", WHITE, 5.5)
    return [halo(GOLD), ground(140), confetti((PINK, SKY, GREEN, GOLD), 12, 128), steps, ranks,
            place(cup, 0, 8)]


def debt():
    wallet = [rect(-74, -52, 136, 40, darker(WALNUT, 0.45), 12),
              rect(-78, -36, 156, 104, diagonal(lighter(WALNUT), WALNUT), 14),
              rect(-70, -28, 140, 88, "none", 9, stroke=lighter(WALNUT, 0.5), stroke_width=1.6,
                   stroke_dasharray="6 5"),
              rect(34, -2, 50, 34, darker(WALNUT, 0.3), 12), circle(52, 15, 7, GOLD)]
    return [halo(RED), ground(), place(wallet, -14, 24, turn=-6),
            trend([(-66, -92), (-22, -58), (10, -80), (84, -42)], RED), badge(88, 70, RED, EXCLAMATION)]


def loan():
    columns = [rect(x, -22, 19, 88, linear(WHITE, MIST, towards=(1, 0))) for x in (-70, -30, 11, 51)]
    return [halo(ACCENT), ground(130), rect(-74, -26, 148, 94, RAISED), columns,
            rounded("M-86-40 0-92 86-40Z", PAPER, 8), rect(-80, -36, 160, 15, MIST, 2),
            rect(-84, 64, 168, 14, PAPER, 3), rect(-98, 78, 196, 15, MIST, 3), coin(-1, -60, 16),
            coin_stack(100, 92, 4), banknote(-98, 70, -18)]


def advert():
    return [halo(PINK), ground(), rect(-10, 50, 20, 40, SLATE), rect(-46, 86, 92, 9, STEEL, 4),
            rect(-104, -72, 208, 130, MIST, 12),
            rect(-97, -65, 194, 116, diagonal(PINK, VIOLET, BLUE), 7), circle(0, -14, 31, WHITE),
            rounded("M-8-27 14-14-8-1Z", VIOLET, 6),
            line("M-80 35H80", WHITE, 5, opacity=0.35), line("M-80 35H14", GOLD, 5),
            circle(14, 35, 6.5, WHITE), coin(102, -68, 24), coin(122, -26, 13)]


def analysis():
    pie = [ring(-52, -24, 24, SKY, 15),
           path("M-52-48a24 24 0 0 1 17 41", "none", stroke=GOLD, stroke_width=15),
           path("M-35-7a24 24 0 0 1-34 0", "none", stroke=PINK, stroke_width=15)]
    board = sheet(206, 150, pie, text_lines(-84, 26, (62, 44, 54)),
                  bars(-2, 58, (34, 58, 46, 104), 18, VIOLET))
    return [halo(LILAC), ground(), place(board, -12, -10), magnifier(62, 26)]


def campaign():
    horn = [place(rect(-11, 0, 22, 58, SLATE, 8), -34, 14, turn=10),
            rect(-80, -25, 54, 50, linear(CORAL, RED), 16),
            path("M-36-25Q10-28 42-58V58Q10 28-36 25Z", linear(WHITE, MIST)), ellipse(42, 0, 17, 59, RED),
            ellipse(44, 0, 11, 50, darker(RED, 0.4)), ellipse(42, 0, 9, 14, PAPER)]
    return [halo(ORANGE), ground(),
            place([horn, line("M76-32 94-44M82 0h22M76 32 94 44", GOLD, 6)], -28, 10, turn=-16),
            circle(98, -66, 21, PINK), heart(98, -65, 12, WHITE), circle(112, -4, 16, BLUE),
            star(112, -4, 8, WHITE), badge(94, 58, TEAL, TICK, 15)]


def presentation():
    curtain = [path("M150-108H104C104-50 118-8 138 12C128 30 124 50 124 66H150Z",
                    linear(darker(RED, 0.35), RED, towards=(1, 0))),
               line("M122-100Q122-36 142 8M138-100Q138-40 146 4", darker(RED, 0.35), 2),
               line("M137 12h11", GOLD, 5)]
    beam = path("M92-100 44 62H-44L84-100Z", linear((WHITE, 0.3), (WHITE, 0.03)))
    crowd = [[path(f"M{x - 16} 112c0-24 32-24 32 0Z", SLATE), circle(x, 85, 9.5, STEEL)]
             for x in range(-126, 127, 36)]
    return [rect(-150, -110, 300, 200, linear(NIGHT, darker(VIOLET, 0.5)), 10),
            rect(-86, -80, 172, 108, diagonal(VIOLET, BLUE, SKY), 6),
            circle(0, -26, 46, WHITE, opacity=0.18), place(gadgets.phone_pair(), 0, -26, 0.48),
            sparkles((-60, -54, 7), (62, -4, 6), (58, -60, 4)),
            path("M-130 46H130L150 70H-150Z", STEEL), rect(-150, 70, 300, 42, RAISED),
            both_sides(beam, curtain), rect(-150, -112, 300, 18, darker(RED, 0.2), 6),
            person(MEN[0], -78, 0, 0.46), path("M-98 28H-58L-63 64H-93Z", linear(WHITE, MIST)),
            circle(-78, 44, 6, ACCENT),
            crowd]


SCENES = {scene.__name__: scene for scene in (
    workers, offices, finances, contracts, leaderboard, debt, loan, advert, analysis, campaign, presentation)}
