"""Furniture and machines for work."""

from iso import at, box, cylinder, disc, on_front, on_top, shadow, table
from offices.prop import Prop
from palette import (ACCENT, BLUE, CORAL, CREAM, GOLD, GREEN, INK, LILAC, MIST, OAK, ORANGE, PAPER, PINK,
                     RAISED, RED, SKY, SLATE, STEEL, TEAL, VIOLET, WALNUT, WHITE, darker)
from svg import circle, diagonal, glow, line, path, rect

SPINES = (RED, GOLD, SKY, CREAM, GREEN, VIOLET, CORAL, BLUE)


def _cupboard(width, depth, height, colour, *front):
    return [shadow(width, depth), box(0, 0, 0, width, depth, height, colour),
            on_front(0, depth, height, front)]


def bookcase(colour=OAK):
    shelves = []
    for shelf in range(4):
        foot = 43 + shelf * 42
        shelves.append(rect(6, foot - 36, 98, 36, darker(colour, 0.55)))
        for slot in range(8 - shelf * 3 % 4):
            height = 23 + (slot * 7 + shelf * 5) % 10
            shelves.append(rect(9 + slot * 11 + shelf % 2 * 12, foot - height, 9.5, height,
                                SPINES[(slot + shelf * 3) % 8]))
    return Prop(110, 36, _cupboard(110, 36, 178, colour, shelves))


def drawers(colour=STEEL, height=120):
    fronts = [[rect(4, y, 47, 32, darker(colour, 0.02), 3), rect(19, y + 9, 17, 4, RAISED, 2)]
              for y in range(5, height - 30, 37)]
    return Prop(55, 48, _cupboard(55, 48, height, colour, fronts))


def server():
    units = [[rect(6, y, 56, 17, INK, 2), rect(32, y + 7, 25, 3, SLATE),
              circle(14, y + 8.5, 3, (GREEN, SKY, GREEN, GOLD)[y % 4]), circle(23, y + 8.5, 3, SKY)]
             for y in range(9, 170, 21)]
    return Prop(68, 60, _cupboard(68, 60, 188, SLATE, units))


def printer():
    return Prop(75, 55, [_cupboard(75, 55, 62, MIST, line("M6 22H69M6 42H69", SLATE, 2)),
                         box(4, 4, 62, 67, 47, 14, RAISED), box(0, 0, 76, 75, 55, 18, PAPER),
                         on_top(94, rect(8, 8, 40, 38, STEEL, 3), rect(55, 30, 14, 18, SKY, 2))])


def _carton(x, y, z, size):
    return [box(x, y, z, size, size, size * 0.8, "#CF9A5F"),
            on_top(z + size * 0.8, rect(x + size * 0.4, y, size * 0.2, size, CREAM)),
            on_front(x + size * 0.4, y + size, z + size * 0.8, rect(0, 0, size * 0.2, size * 0.3, CREAM))]


def cartons():
    return Prop(100, 55,
                [shadow(100, 55), _carton(0, 0, 0, 55), _carton(6, 6, 44, 40), _carton(59, 12, 0, 41)])


def workbench(top=OAK):
    scope = on_front(14, 42, 116, rect(4, 4, 32, 24, INK, 2), line("M7 17q4-14 8 0t8 0t9-3", GREEN, 2.5),
                     circle(44, 11, 4, RED))
    board = on_top(82, rect(82, 20, 40, 30, GREEN, 3), rect(95, 28, 14, 14, INK),
                   line("M86 26v18M116 26v18", GOLD, 3))
    return Prop(180, 60, [table(180, 60, 82, top, RAISED), box(14, 10, 82, 52, 32, 34, MIST), scope, board,
                          box(136, 14, 82, 36, 24, 18, RED)])


def robot_arm():
    arm = [line("M0 0-9-27 14-42", ORANGE, 8), line("M14-42 25-28", MIST, 5),
           line("M21-21 25-28 32-25", SLATE, 2.5),
           [circle(x, y, 3, RAISED) for x, y in ((0, 0), (-9, -27), (14, -42))]]
    return Prop(70, 70,
                [disc(35, 35, 0, 48, GOLD), disc(35, 35, 0, 42, RAISED), cylinder(35, 35, 0, 24, 60, MIST),
                 at(35, 35, 64, arm)])


def conveyor(length):
    phones = [[rect(x, 13, 20, 34, PAPER, 4), rect(x + 2, 15, 16, 30, SPINES[x % 7], 3)]
              for x in range(20, length - 90, 46)]
    hood = [box(length - 70, -2, 0, 70, 64, 108, PAPER),
            on_front(length - 60, 62, 96, rect(0, 0, 50, 28, INK, 3), line("M14 14l8 7 14-14", GREEN, 5))]
    return Prop(length, 62,
                [table(length - 70, 60, 62, STEEL, SLATE),
                 on_top(62, rect(0, 7, length - 70, 46, INK), phones), hood])


def plinth(colour):
    """A prototype on show."""
    phone = [on_front(13, y, 128, rect(0, 0, 26, 48, INK, 5)) for y in (22, 26)]
    screen = on_front(13, 26, 128, rect(2, 2, 22, 44, diagonal(GOLD, colour, VIOLET), 4))
    return Prop(50, 50,
                [shadow(50, 50), box(0, 0, 0, 50, 50, 78, WHITE), disc(25, 25, 78, 19, colour), phone,
                 screen])


def hologram():
    beam = [path("M-22 0-34-58H34L22 0Z", glow(SKY, 0.55)), circle(0, -30, 17, SKY, opacity=0.45),
            line("M-17-30a17 17 0 1 0 34 0a17 17 0 1 0-34 0q17 10 34 0M0-47q-14 17 0 34q14-17 0-34", WHITE,
                 1.2)]
    return Prop(130, 130, [disc(65, 65, 0, 105, glow(SKY, 0.6)), cylinder(65, 65, 0, 60, 45, SLATE, SKY),
                           disc(65, 65, 45, 53, INK), disc(65, 65, 45, 34, ACCENT), at(65, 65, 45, beam)])


def _guest_chair(x, y, colour, back):
    return [box(x + 15, y + 15, 0, 6, 6, 38, RAISED), box(x, y, 38, 38, 38, 7, colour),
            box(x, y + back, 45, 38, 6, 36, colour)]


def meeting_table(places, top, chairs):
    width = places * 62 + 20
    stops = [22 + 62 * i for i in range(places)]
    notes = [rect(x + 6, y, 24, 18, colour) for x in stops for y, colour in ((42, SKY), (92, LILAC))]
    return Prop(width, 156,
                [[_guest_chair(x, 0, chairs, 0) for x in stops], table(width, 88, 70, top, RAISED, 0, 32),
                             on_top(70, notes), cylinder(width / 2, 76, 70, 10, 5, INK),
                             [_guest_chair(x, 118, chairs, 32) for x in stops]])


def trophies():
    cup = [path("M-5-16H5Q5-7 1-6V-2H4V0H-4V-2H-1V-6Q-5-7-5-16Z", GOLD),
           line("M-5-14q-5 3 1 6M5-14q5 3-1 6", GOLD, 1.2)]
    doors = [rect(5 + 52 * i, 7, 47, 58, darker(WALNUT, 0.22), 3) for i in range(3)]
    return Prop(161, 42, [_cupboard(161, 42, 74, WALNUT, doors),
                          [at(x, 21, 74, cup, scale=size) for x, size in ((30, 1), (80, 1.45), (130, 1.1))]])


def lockers():
    doors = [[rect(4 + 38 * i, 6, 34, 152, colour, 3),
              line(f"M{12 + 38 * i} 22h18m-18 8h18m0 44v14", darker(colour, 0.4), 3)]
             for i, colour in enumerate((TEAL, GOLD, PINK, SKY))]
    return Prop(156, 42, _cupboard(156, 42, 166, PAPER, doors))


def vending_machine():
    snacks = [rect(12 + 15 * (i % 3), 20 + 26 * (i // 3), 11, 18, SPINES[i % 8], 2) for i in range(12)]
    return Prop(82, 55, _cupboard(82, 55, 172, RED, rect(7, 12, 51, 112, INK, 4), snacks,
                                  rect(64, 36, 12, 34, PAPER, 2), rect(10, 138, 46, 16, INK, 3)))


def kitchen(colour):
    doors = [[rect(4 + 44 * i, 6, 40, 68, colour, 3), rect(14 + 44 * i, 13, 20, 3, PAPER)] for i in range(4)]
    coffee = [box(14, 8, 85, 38, 32, 40, RAISED),
              on_front(14, 40, 125, rect(7, 14, 24, 24, INK), rect(14, 26, 10, 11, WHITE),
                       circle(9, 7, 3, RED))]
    fridge = [box(183, 0, 0, 62, 55, 165, PAPER),
              on_front(183, 55, 165, line("M0 58H62M10 30v18m0 22v28", STEEL, 3), rect(32, 76, 15, 15, GOLD))]
    return Prop(245, 55,
                [_cupboard(180, 52, 80, darker(colour), doors), box(0, 0, 80, 182, 55, 5, CREAM), coffee,
                          on_top(85, rect(112, 12, 50, 32, STEEL, 7)), cylinder(80, 28, 85, 13, 8, ORANGE),
                 fridge])


def water_cooler():
    return Prop(36, 36,
                [_cupboard(36, 36, 90, PAPER, rect(7, 14, 22, 24, SLATE, 3), circle(13, 20, 3, SKY),
                           circle(23, 20, 3, RED)),
                         cylinder(18, 18, 90, 15, 38, SKY)])
