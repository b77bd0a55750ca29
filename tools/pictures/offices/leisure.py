"""Plants, seats and games for the breaks."""

from iso import at, box, cylinder, disc, on_front, on_top, shadow, table
from offices.prop import Prop
from palette import (BLUE, CORAL, CREAM, GOLD, GREEN, INK, LIME, MIST, NIGHT, OAK, ORANGE, PAPER, PINK,
                     RAISED, RED, SKY, STEEL, TEAL, VIOLET, WALNUT, WHITE, darker, lighter, mix)
from svg import circle, diagonal, ellipse, glow, line, linear, path, place, rect, ring


def _fronds(scale):
    leaves = ((-62, 0.7, 0.3), (60, 0.72, 0.35), (-18, 1, 0.22), (22, 0.95, 0.12), (-38, 0.8, 0),
              (40, 0.7, 0), (2, 0.72, -1))
    return [place(path("M0 0C-9-14-7-30 0-40C7-30 9-14 0 0Z",
                       darker(GREEN, shade) if shade >= 0 else mix(GREEN, LIME, 0.6)),
                  scale=size * scale, turn=turn) for turn, size, shade in leaves]


def plant(pot=CORAL, size=1):
    return Prop(44, 44, [disc(25, 24, 0, 25, NIGHT, opacity=0.18), cylinder(22, 22, 0, 18, 34, pot),
                         disc(22, 22, 34, 14, darker(WALNUT, 0.4)), at(22, 22, 33, _fronds(size))])


def tree(leaves=GREEN):
    clumps = ((-19, -62, 19, 0.25), (20, -63, 20, 0.32), (0, -82, 23, 0.1), (3, -59, 19, 0.14),
              (-13, -75, 15, 0))
    crown = [line("M0 0V-52M0-30 12-48", WALNUT, 6),
             [circle(x, y, size, darker(leaves, shade)) for x, y, size, shade in clumps],
             [circle(x, y, size, lighter(leaves, 0.25))
              for x, y, size in ((-14, -81, 6), (-2, -94, 5), (-25, -66, 4))]]
    return Prop(100, 100, [disc(54, 52, 0, 60, NIGHT, opacity=0.17), cylinder(50, 50, 0, 48, 28, PAPER),
                           disc(50, 50, 28, 40, darker(LIME)), at(50, 50, 28, crown)])


def planter(length, colour=PAPER):
    return Prop(length, 32, [shadow(length, 32), box(0, 0, 0, length, 32, 30, colour),
                             on_top(30, rect(4, 4, length - 8, 24, darker(WALNUT, 0.4))),
                             [at(x, 16, 28, _fronds(0.45 + x % 3 * 0.05))
                              for x in range(18, length - 8, 28)]])


def sofa(colour, places=3):
    width = places * 52 + 32
    cushions = [box(17 + 52 * i, 18, 28, 50, 52, 13, lighter(colour, 0.14)) for i in range(places)]
    return Prop(width, 70,
                [shadow(width, 70), box(0, 0, 4, width, 18, 72, colour), box(0, 18, 4, 16, 52, 50, colour),
                            box(16, 18, 4, width - 32, 52, 24, colour), cushions,
                            on_front(22, 28, 72, rect(0, 0, 32, 31, CREAM, 8)),
                 box(width - 16, 18, 4, 16, 52, 50, colour)])


def coffee_table(colour=OAK):
    return Prop(90, 50,
                [table(90, 50, 34, colour, RAISED), box(12, 12, 34, 30, 24, 4, RED),
                 cylinder(66, 24, 34, 6, 10, WHITE)])


def beanbag(colour):
    bag = [path("M-19-2C-22-16-8-30 4-28C18-26 22-8 19 0C14 11-14 11-19-2Z",
                diagonal(lighter(colour), darker(colour))),
           place(ellipse(0, 0, 11, 6, darker(colour, 0.22)), -3, -9, turn=-14)]
    return Prop(64, 64, [disc(34, 34, 0, 38, NIGHT, opacity=0.17), at(32, 32, 0, bag)])


def floor_lamp():
    lamp = [circle(0, -64, 30, glow(GOLD, 0.5)), line("M0 0V-60", INK, 2),
            path("M-7-74H7L12-57Q0-52-12-57Z", lighter(GOLD, 0.55))]
    return Prop(36, 36, [cylinder(18, 18, 0, 14, 3, RAISED), at(18, 18, 3, lamp)])


def cafe_table(colour):
    def stool(x, y):
        return [cylinder(x, y, 0, 4, 40, RAISED), cylinder(x, y, 40, 16, 6, colour)]

    return Prop(120, 120,
                [disc(62, 62, 0, 58, NIGHT, opacity=0.13), stool(14, 60), stool(60, 14),
                 cylinder(60, 60, 0, 5, 66, RAISED),
                           cylinder(60, 60, 66, 35, 4, WHITE), cylinder(52, 66, 70, 6, 10, ORANGE),
                 stool(108, 66), stool(66, 108)])


def table_tennis():
    marks = on_top(68, rect(3, 3, 194, 104, "none", stroke=WHITE, stroke_width=3),
                   line("M3 55H197", WHITE, 2),
                   circle(36, 80, 10, RED), circle(168, 30, 10, INK), circle(140, 76, 4, WHITE))
    return Prop(200, 110, [table(200, 110, 68, BLUE, RAISED), marks, box(99, -3, 68, 2, 116, 15, PAPER)])


def table_football():
    rods = [[line(f"M{x} -12V88", MIST, 3), [circle(x, y, 5, (RED, GOLD)[i % 2]) for y in (20, 38, 56)]]
            for i, x in enumerate(range(24, 120, 27))]
    return Prop(130, 76,
                [table(130, 76, 52, WALNUT, INK), box(0, 0, 52, 130, 76, 22, OAK),
                 on_top(74, rect(6, 6, 118, 64, GREEN), rods)])


def pool_table():
    pockets = [circle(x, y, 6, INK) for x in (12, 100, 188) for y in (12, 98)]
    balls = [circle(x, y, 5, colour)
             for x, y,
             colour in ((50, 55, WHITE), (135, 55, GOLD), (146, 48, RED), (146, 62, BLUE), (100, 78, ORANGE))]
    return Prop(200, 110, [table(200, 110, 48, WALNUT, INK), box(0, 0, 48, 200, 110, 20, WALNUT),
                           on_top(68, rect(10, 10, 180, 90, darker(TEAL)), pockets, balls,
                                  line("M24 84 110 28", CREAM, 2.5))])


def arcade():
    front = [rect(4, 4, 54, 20, GOLD, 2), rect(6, 30, 50, 44, INK, 4), rect(14, 38, 34, 6, PINK),
             rect(22, 64, 18, 4, SKY), circle(34, 54, 3, WHITE)]
    return Prop(62, 66,
                [shadow(62, 66), box(0, 0, 0, 62, 44, 165, VIOLET), on_front(0, 44, 165, front),
                 box(0, 44, 0, 62, 22, 84, VIOLET),
                         on_top(84, circle(16, 55, 6, RED), circle(36, 55, 4, GOLD), circle(49, 55, 4, SKY))])


def aquarium():
    fish = [place(path("M-10 0Q0-9 8-1L14-6V6L8 1Q0 9-10 0Z", colour), x, y)
            for x, y, colour in ((45, 24, ORANGE), (100, 42, GOLD), (140, 20, PINK))]
    weed = line("M18 66q-8-16 2-34M72 66q8-12 0-26M160 66q-8-14 2-28", GREEN, 6)
    return Prop(180, 46, [shadow(180, 46), box(0, 0, 0, 180, 46, 60, RAISED), box(0, 0, 60, 180, 46, 72, SKY),
                          on_front(0, 46, 132, rect(0, 0, 180, 72, linear(SKY, BLUE)), weed,
                                   rect(0, 64, 180, 8, CREAM), fish)])


def fountain():
    jets = line("M0 0V-26M0-20q-12-16-20 20M0-20q12-16 20 20", WHITE, 2, opacity=0.85)
    return Prop(190, 190, [cylinder(95, 95, 0, 95, 18, PAPER), disc(95, 95, 18, 83, linear(BLUE, SKY)),
                           on_top(18, ring(95, 95, 52, WHITE, 3, opacity=0.5), circle(70, 155, 11, GREEN),
                                  circle(155, 85, 9, LIME)),
                           cylinder(95, 95, 18, 16, 16, STEEL), at(95, 95, 34, jets)])


def bicycle():
    frame = [ring(32, 68, 30, INK, 5), ring(128, 68, 30, INK, 5),
             line("M32 68 58 24H112L76 68ZM76 68 54 14M128 68 108 6", TEAL, 5),
             line("M44 13H64M108 6h-14", INK, 6)]
    return Prop(160, 24, [shadow(160, 18), on_front(0, 14, 100, frame)])
