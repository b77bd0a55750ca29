"""What befalls the staff and the player: incidents, gifts and empty states."""

from illustrations.things import (CROSS, EXCLAMATION, QUESTION, TICK, badge, banknote, cloud, coin, coin_stack,
                                  confetti, ground, halo, person, sparkles, star, trend)
from palette import (ACCENT, BLUE, CREAM, GOLD, GREEN, INK, LILAC, LIME, MIST, OAK, ORANGE, PAPER, PINK, RAISED,
                     RED, SKY, SLATE, STEEL, TEAL, VIOLET, WALNUT, WHITE, darker, lighter)
from people.cast import MEN, WOMEN
from svg import both_sides, circle, diagonal, ellipse, glow, line, linear, path, place, rect, rounded


def vacation():
    frond = "M0 0C14-24 50-22 66 6C44-6 22-6 0 0Z"
    palm = [place(path(frond, colour), turn=turn)
            for turn, colour in ((-42, darker(GREEN)), (-4, GREEN), (34, darker(GREEN, 0.1)))]
    parasol = [line("M0-40V52", PAPER, 4), path("M-52-14C-46-58 46-58 52-14Z", RED),
               path("M-20-14Q-18-42 0-47Q18-42 20-14Z", WHITE)]
    return [halo(SKY), circle(74, -66, 50, glow(GOLD, 0.6)), circle(74, -66, 24, GOLD),
            ellipse(0, 74, 138, 30, linear(SKY, BLUE)),
            path("M-104 72C-70 34 70 34 104 72C60 92-60 92-104 72Z", linear(CREAM, OAK)),
            line("M-44 62Q-36 0-54-48", WALNUT, 11),
            place([both_sides(palm), circle(-6, 7, 7, darker(WALNUT)), circle(7, 8, 7, darker(WALNUT))], -54,
                  -50), place(parasol, 56, 14, turn=12),
            line("M-14 36 4 60H44", TEAL, 8), line("M2 63-3 72M38 63l4 9", darker(WALNUT), 3),
            line("M-118 84q8 5 16 2M92 92q10 2 18-4", WHITE, 2.5)]


def conflict():
    return [halo(RED), ground(150), place(person(MEN[15], 0, 0, 1.3, "furious"), -76, -2),
            place(person(WOMEN[4], 0, 0, 1.3, "furious"), 76, -2),
            rounded("M12-92-20-30H-1L-12 24 22-46H3Z", GOLD, 4), badge(-112, -76, RED, EXCLAMATION, 17),
            badge(112, -76, RED, EXCLAMATION, 17)]


def pay_raise():
    return [halo(GREEN), ground(135), person(WOMEN[13], -50, -14, 1.48), coin_stack(52, 86, 4),
            coin_stack(102, 86, 7), banknote(52, -20, -16),
            trend([(108, -16), (108, -68)], GREEN, 12), sparkles((54, -72, 9), colour=GOLD)]


def dilemma():
    return [halo(LILAC), ground(), person(MEN[13], 0, 0, 1.3, "unsure"), badge(0, -86, VIOLET, QUESTION, 23),
            badge(-98, -28, GREEN, TICK, 29), badge(98, -28, RED, CROSS, 29),
            both_sides(circle(62, 6, 6, MIST), circle(48, 18, 3.5, MIST))]


def game_over():
    windows = [rect(x, y, 20, 20, INK, 2) for x in (-46, -10, 26) for y in (-22, 10)]
    rain = "".join(f"M{x} {y}l-5 13"
                   for x, y in ((-104, -30), (-86, 4), (-112, 26), (88, -36), (108, -12), (92, 12)))
    return [halo(SLATE), ground(130), rect(-62, -36, 124, 130, linear(SLATE, RAISED), 4),
            rect(-68, -42, 136, 11, STEEL, 3), windows, rect(-19, 46, 38, 48, INK, 3),
            line("M-32 52 32 84M-32 82 32 54", OAK, 10), cloud(58, -76, 0.8, SLATE),
            cloud(-54, -70, 0.92, STEEL), line(rain, SKY, 3),
            rect(72, 62, 42, 32, darker(OAK), 3), rect(88, 62, 10, 12, CREAM), badge(-78, 74, RED, CROSS, 20)]


def gift():
    ribbon = linear(lighter(GOLD, 0.3), ORANGE)
    return [halo(PINK), ground(), confetti((SKY, GOLD, LIME, PINK), 14, 132),
            rect(-62, -8, 124, 102, diagonal(VIOLET, darker(VIOLET, 0.25)), 9),
            rect(-62, -4, 124, 14, darker(VIOLET, 0.4)),
            both_sides(line("M2-34C20-88 72-64 44-40Q30-32 2-34", GOLD, 10)),
            rect(-72, -32, 144, 32, diagonal(LILAC, VIOLET), 8), rect(-13, -32, 26, 126, ribbon),
            rect(-12, -46, 24, 18, ORANGE, 7), coin(-86, 74, 21), star(92, 70, 17)]


def empty():
    return [halo(ACCENT), ground(), rounded("M-58-8H58L86 42H-86Z", SLATE, 10), rect(-60, 36, 120, 30, SLATE),
            rounded("M-86 42H-38L-28 62H28L38 42H86V86H-86Z", STEEL, 10),
            line("M-86 39H-36L-26 59H26L36 39H86", MIST, 4),
            line("M-6 26C-54-20 10-14-14-46S14-62 34-62", MIST, 2.5, stroke_dasharray="2 8"),
            path("M104-96 44-72 62-60Z", WHITE), path("M104-96 68-56 90-42Z", PAPER),
            path("M104-96 62-60 64-42 68-56Z", MIST), sparkles((-78, -52, 9), (-98, -22, 5), colour=SKY)]


def offline():
    return [halo(SLATE), cloud(-92, -58, 0.5, RAISED), cloud(-4, 12, 1.8, STEEL),
            line("M-44-6Q-6-40 32-6M-28 12Q-6-8 16 12", WHITE, 8), circle(-6, 30, 7, WHITE),
            badge(80, 54, RED, CROSS, 28)]


SCENES = {scene.__name__: scene
          for scene in (vacation, conflict, dilemma, game_over, gift, empty, offline)}
SCENES["raise"] = pay_raise
