"""A card for each family of products, and the main menu's picture of them all."""

from illustrations import gadgets
from illustrations.things import ground, halo, sparkles
from palette import ACCENT, BLUE, CORAL, GOLD, LILAC, PANEL, PINK, RAISED, SKY, SLATE, TEAL, VIOLET
from svg import circle, ellipse, glow, linear, path, place, ring


def _card(gadget, colour, floor=True):
    return lambda: [halo(colour), floor and ground(110, 100), gadget(),
                    sparkles((-128, -78, 8), (130, -88, 6), (138, 12, 4))]


SCENES = {
    "smartphone": _card(gadgets.phone_pair, BLUE),
    "headphones": _card(gadgets.headphones, CORAL),
    "laptop": _card(gadgets.laptop, SKY),
    "smartwatch": _card(gadgets.smartwatch, TEAL),
    "television": _card(gadgets.television, PINK),
    # The workshop shows the stand of the design, or none if it hangs on the wall.
    "television_wall": _card(lambda: gadgets.television("wall"), PINK, floor=False),
    "television_pedestal": _card(lambda: gadgets.television("pedestal"), PINK),
    "television_crescent": _card(lambda: gadgets.television("crescent"), PINK),
    "vr": _card(gadgets.vr_headset, VIOLET),
    "os": _card(gadgets.operating_system, LILAC),
}


def _podium(x, y, radius, height):
    depth = radius * 0.23
    wall = f"M{x - radius} {y}v{height}a{radius} {depth:.1f} 0 0 0 {2 * radius} 0v{-height}Z"
    return [path(wall, linear(RAISED, SLATE, PANEL, PANEL, towards=(1, 0))),
            ellipse(x, y, radius, depth, linear(RAISED, SLATE), stroke=SKY, stroke_width=2,
                    stroke_opacity=0.8)]


def menu():
    """Drawn about the origin, within 960 by 720."""
    def shown(gadget, x, foot, scale, reach=92):
        return [ground(95 * scale, foot, x), place(gadget, x, foot - reach * scale, scale)]

    return [
        ellipse(0, 0, 478, 358, glow(ACCENT, 0.5)), circle(120, -90, 260, glow(VIOLET, 0.4)),
        ring(0, -20, 305, SKY, 1.5, opacity=0.2), circle(0, -20, 270, SKY, opacity=0.06),
        _podium(0, 195, 440, 36), _podium(10, 62, 235, 78),
        shown(gadgets.television(), 10, 58, 2.05, 84),
        _podium(305, 128, 105, 62), shown(gadgets.headphones(), 305, 130, 1.12),
        shown(gadgets.laptop(), -262, 208, 1.5, 76),
        shown(gadgets.vr_headset(), 240, 262, 0.92, 66),
        shown(gadgets.phone_pair(), 20, 262, 1.42),
        shown(gadgets.smartwatch(), -152, 276, 0.68, 96),
        sparkles((-340, -170, 16), (330, -220, 13), (-392, -70, 8), (400, -120, 8)),
        sparkles((-280, -250, 9), (372, -262, 7), colour=GOLD),
    ]
