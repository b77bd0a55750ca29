"""The floor plans, smallest first.

People are drawn over the finished room, so nothing tall may stand just in front of a desk.
"""

from offices import leisure, surfaces, work
from offices.desks import desks, founder, workplace
from offices.room import Plan
from offices.surfaces import DARK, DUSK, courses, paint, rug, tiles, window
from palette import (ACCENT, BLUE, CORAL, CREAM, GOLD, GREEN, INK, LILAC, OAK, ORANGE, PAPER, PINK, RAISED,
                     RED, SKY, SLATE, STEEL, TEAL, VIOLET, WALNUT, WHITE, darker, lighter)
from svg import circle, rect


def garage():
    return Plan(
        size=(620, 540, 235), shell=PAPER, floor=tiles("#A9ADBA", 135), walls=courses("#E4D9C8", 60, 26),
        rugs=[rug(125, 125, 480, 390, "#3E7F9C")],
        left_wall=[surfaces.roller_door(40, 240, 235), surfaces.whiteboard(330, 45)],
        right_wall=[surfaces.pegboard(85), window(300, 150, 42, 85), surfaces.poster(500, ORANGE, 42)],
        seats=[founder().at(305, 150),
               *(workplace(CREAM, RAISED, clutter).at(*spot) for clutter, spot in enumerate(
            ((150, 150), (460, 150), (150, 360), (305, 360), (460, 360)), 1))],
        furniture=[work.drawers(RED, 85).at(8, 4), work.workbench().at(75, 4), leisure.bicycle().at(300, 8),
                   work.cartons().at(470, 6), leisure.plant().at(574, 20), work.cartons().turned().at(6, 110),
                   leisure.plant(GOLD, 0.8).at(20, 485)])


def flat():
    return Plan(
        size=(720, 660, 245), shell=CREAM, floor=courses(OAK, 150, 30), walls=paint("#8DBBA6", CREAM),
        rugs=[rug(20, 340, 195, 270, CORAL)],
        left_wall=[surfaces.poster(95, GOLD), surfaces.poster(180, BLUE, 45), surfaces.clock(300),
                   surfaces.whiteboard(490, 45)],
        right_wall=[surfaces.curtains(320, 140, GOLD), surfaces.curtains(530, 140, GOLD)],
        seats=[founder().at(275, 115), *desks(405, 115, 2, 1, WHITE, TEAL),
               *desks(275, 305, 3, 1, WHITE, TEAL),
               *desks(275, 495, 3, 1, WHITE, TEAL)],
        furniture=[work.kitchen(ACCENT).at(20, 2), work.bookcase().turned().at(2, 195),
                   leisure.floor_lamp().at(14, 335),
                   leisure.sofa(BLUE).turned().at(8, 385), leisure.coffee_table().turned().at(115, 435),
                   leisure.plant().at(14, 600), leisure.plant(WHITE).at(670, 12),
                   leisure.cafe_table(CORAL).at(95, 130)])


def loft():
    return Plan(
        size=(860, 740, 265), shell=SLATE, floor=courses("#A9764E", 170, 30),
        walls=courses("#B85F47", 52, 22, 0.14),
        rugs=[rug(15, 420, 215, 290, darker(TEAL, 0.3))],
        left_wall=[surfaces.string_lights(740), surfaces.poster(90, TEAL, 70),
                   surfaces.poster(175, VIOLET, 70),
                   surfaces.neon("M330 55 298 112h28l-8 46 38-62h-28Z", GOLD), surfaces.whiteboard(400, 70)],
        right_wall=[[surfaces.arched_window(x) for x in (190, 355, 520, 685)], surfaces.string_lights(860)],
        seats=[founder().at(290, 140), *desks(420, 140, 3, 1, CREAM, RAISED),
               *desks(290, 330, 4, 2, CREAM, RAISED)],
        furniture=[work.bookcase(RAISED).at(50, 2), leisure.arcade().turned().at(4, 90),
                   work.water_cooler().turned().at(6, 180),
                   leisure.table_football().turned().at(115, 215), leisure.sofa(ORANGE).turned().at(8, 470),
                   leisure.coffee_table(CREAM).turned().at(120, 520), leisure.plant(WHITE, 1.2).at(12, 680),
                   leisure.plant(GOLD, 1.2).at(808, 12), leisure.planter(180, RAISED).at(330, 8),
                   work.cartons().at(600, 6),
                   leisure.planter(250, RAISED).at(420, 700)])


def business_centre():
    return Plan(
        size=(960, 870, 260), shell=WHITE, floor=tiles("#6C86B4", 80), walls=paint("#DDE4F0", "#9FB4D6"),
        rugs=[rug(25, 480, 240, 300, "#4A6194")],
        left_wall=[surfaces.dashboard(130), surfaces.clock(390), surfaces.whiteboard(450, 45)],
        right_wall=[[surfaces.blinds(x, 190) for x in (270, 500, 730)]],
        seats=[founder().at(370, 130), *desks(500, 130, 3, 1, WHITE, RAISED),
               *desks(370, 320, 4, 3, WHITE, RAISED)],
        furniture=[work.vending_machine().at(60, 2), work.water_cooler().at(160, 6),
                   leisure.plant(WHITE, 1.2).at(210, 10),
                   *[work.drawers().turned().at(2, y) for y in (100, 157, 214)],
                   work.printer().turned().at(4, 300),
                   work.meeting_table(3, OAK, ORANGE).turned().at(65, 525), leisure.plant(WHITE).at(12, 420),
                   leisure.plant(ORANGE, 1.1).at(12, 812), leisure.plant(WHITE, 1.2).at(908, 12),
                   leisure.sofa(ORANGE, 2).at(150, 210), leisure.coffee_table(WHITE).at(172, 310),
                   leisure.planter(300).at(450, 8)])


def design_studio():
    return Plan(
        size=(1130, 1020, 275), shell=WHITE, floor=courses("#EBD9BE", 190, 38), walls=paint("#F5DDD6"),
        rugs=[rug(400, 110, 690, 560, "#C9B8EE"), circle(190, 820, 150, "#F8C760"),
              rug(60, 150, 200, 440, "#93D6CD")],
        left_wall=[surfaces.rainbow(220, 265), surfaces.mood_board(440), surfaces.poster(680, TEAL),
                   surfaces.poster(765, PINK)],
        right_wall=[window(420, 660, 35, 165, pane=110), surfaces.clock(340)],
        seats=[founder().at(420, 140), *desks(550, 140, 4, 1, WHITE, PINK),
               *desks(420, 320, 5, 2, WHITE, PINK),
               *desks(420, 730, 2, 2, WHITE, TEAL, turned=True),
               *desks(110, 175, 1, 3, WHITE, TEAL, turned=True)],
        furniture=[work.lockers().at(50, 2),
                   *[work.plinth(colour).at(x, 12) for x, colour in ((235, PINK), (320, SKY))],
                   leisure.beanbag(VIOLET).at(80, 730), leisure.beanbag(CORAL).at(190, 700),
                   leisure.beanbag(TEAL).at(85, 850),
                   leisure.coffee_table(WHITE).at(185, 830), leisure.table_tennis().at(860, 830),
                   leisure.plant(VIOLET, 1.3).at(10, 965),
                   leisure.plant(GOLD, 1.3).at(1078, 12), leisure.plant(TEAL, 1.2).at(10, 610),
                   leisure.planter(260).at(600, 8),
                   leisure.planter(230).at(840, 720)])


def laboratory():
    strips = [surfaces.neon(outline, SKY) for outline in ("M340 170V1120", "M340 170H1270")]
    return Plan(
        size=(1300, 1150, 280), shell=STEEL, floor=tiles("#7787AE", 100),
        walls=courses("#43547F", 130, 140, stagger=False),
        rugs=[*strips, rug(380, 225, 425, 875, "#4B5C8C"), rug(840, 225, 425, 875, "#4B5C8C")],
        left_wall=[surfaces.neon("M20 22H1130", LILAC), surfaces.dashboard(70, 55, 1.2),
                   surfaces.dashboard(340, 55, 1.2)],
        right_wall=[surfaces.neon("M20 22H1280", SKY), window(400, 660, 50, 130, DARK, STEEL, 110),
                    surfaces.sign(1180, 115, 0.95)],
        seats=[founder().at(400, 250), *desks(530, 250, 2, 1, PAPER, ACCENT),
               *desks(860, 250, 3, 1, PAPER, ACCENT),
               *desks(400, 430, 3, 4, PAPER, ACCENT), *desks(860, 430, 3, 4, PAPER, ACCENT)],
        furniture=[*[work.server().at(x, 2) for x in (75, 147, 219, 291)],
                   *[work.server().turned().at(2, y) for y in (75, 147, 219, 291, 363)],
                   work.robot_arm().at(470, 8), work.robot_arm().at(700, 8), work.conveyor(560).at(480, 84),
                   work.cartons().at(1075, 70),
                   work.hologram().at(150, 470), work.workbench(PAPER).turned().at(4, 640),
                   work.workbench(PAPER).turned().at(4, 850),
                   *[work.plinth(colour).at(200, y)
                     for y, colour in ((800, SKY), (920, PINK), (1040, GREEN))],
                   leisure.plant(WHITE, 1.2).at(1245, 12), leisure.plant(WHITE, 1.2).at(10, 1095)])


def tower():
    carpet = "#4B4478"
    return Plan(
        size=(1540, 1400, 310), shell=darker(GOLD, 0.3), floor=tiles("#E3DDE0", 140),
        walls=courses("#6E4A38", 36, 310, 0.16, False),
        rugs=[rug(375, 155, 550, 1090, carpet), rug(960, 155, 555, 1090, carpet),
              rug(40, 700, 270, 400, "#A8434A"), rug(30, 1130, 290, 240, "#C9A45E")],
        left_wall=[window(20, 700, 20, 260, DUSK, INK, 140), surfaces.sign(850, 105, 1.1),
                   surfaces.lift(1020, 310), surfaces.lift(1190, 310)],
        right_wall=[window(300, 1220, 20, 260, DUSK, INK, 140), surfaces.dashboard(50, 40)],
        seats=[founder().at(395, 190), *desks(525, 190, 3, 1, CREAM, STEEL),
               *desks(980, 190, 4, 1, CREAM, STEEL),
               *desks(395, 370, 4, 5, CREAM, STEEL), *desks(980, 370, 4, 5, CREAM, STEEL)],
        furniture=[leisure.aquarium().at(60, 4), work.trophies().turned().at(2, 470),
                   work.meeting_table(5, WALNUT, CREAM).turned().at(95, 735),
                   leisure.pool_table().at(70, 1195),
                   *[leisure.sofa(darker(TEAL)).at(x, 14) for x in (430, 1060)],
                   *[leisure.plant(GOLD, 1.4).at(x, 14) for x in (350, 650, 980, 1280, 1485)],
                   *[work.plinth(PINK).at(x, 16) for x in (760, 860)],
                   leisure.plant(GOLD, 1.4).at(10, 650), leisure.plant(GOLD, 1.2).at(10, 400),
                   *[leisure.planter(400, RAISED).at(x, 1330) for x in (450, 1040)]])


def campus():
    def team(x, y, colour, rows=3):
        return desks(x, y, 4, rows, WHITE, colour)

    zones = [(400, 150, SKY), (1180, 150, GOLD), (400, 1060, PINK), (1180, 1060, LILAC)]
    return Plan(
        size=(1760, 1640, 340), shell=WHITE, floor=courses("#E6CDA4", 260, 52), walls=paint(PAPER),
        rugs=[rect(965, 130, 165, 1480, "#8CCB6B", 70), rect(380, 815, 1350, 190, "#8CCB6B", 70),
              circle(1047, 910, 150, CREAM),
              [rug(x - 20, y - 25, 550, 700 if y < 500 else 545, lighter(colour, 0.3))
               for x, y, colour in zones],
              rug(90, 330, 175, 950, lighter(TEAL, 0.3))],
        left_wall=[window(20, 1080, 20, 290, pane=155, park=True), surfaces.living_wall(1130, 490, 340),
                   surfaces.sign(1375, 140, 1.3)],
        right_wall=[window(400, 1340, 20, 290, pane=155, park=True), surfaces.dashboard(70, 36, 1.15)],
        seats=[founder().at(400, 150), *desks(530, 150, 3, 1, WHITE, BLUE), *team(400, 322, BLUE),
               *team(1180, 150, ORANGE, 4),
               *team(400, 1060, RED), *team(1180, 1060, VIOLET),
               *desks(115, 350, 1, 7, WHITE, TEAL, turned=True)],
        furniture=[work.kitchen(GREEN).at(40, 2), work.vending_machine().at(295, 2),
                   leisure.cafe_table(ORANGE).at(70, 150),
                   leisure.cafe_table(GREEN).at(220, 120), leisure.fountain().at(952, 815),
                   leisure.tree(PINK).at(997, 15),
                   leisure.tree().at(1650, 8), leisure.tree().at(10, 1320),
                   leisure.table_tennis().at(110, 1490),
                   *[leisure.beanbag(colour).at(x, 840)
                     for x,
                     colour in ((480, ORANGE), (600, BLUE), (740, PINK), (1300, VIOLET), (1440, RED),
                                (1590, GOLD))],
                   *[leisure.planter(200).turned().at(1040, y) for y in (250, 520, 1120, 1370)],
                   *[leisure.planter(340).at(x, 10) for x in (500, 1210)]])


PLANS = (garage, flat, loft, business_centre, design_studio, laboratory, tower, campus)
