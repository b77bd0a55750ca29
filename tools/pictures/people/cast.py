"""Everybody who appears in the game. Saves hold indexes into MEN and WOMEN: only append."""

from typing import NamedTuple

from palette import (ACCENT, BLUE, CORAL, CREAM, GOLD, GREEN, INK, LILAC, LIME, MIST, ORANGE, PAPER, PINK,
                     RAISED, RED, SKY, SLATE, TEAL, VIOLET, WALNUT)

FAIR, PEACH, SAND, TAN, BRONZE, UMBER = (
    "#FCDCC6", "#F5C5A3", "#EBBC8C", "#D39A68", "#AE7149", "#7F4E33")
BLACK, COCOA, CHESTNUT, GINGER, BLOND, GREY, SNOW = (
    "#25212E", "#48302A", "#7C4A2D", "#C9592A", "#EBBF5F", "#9498A6", "#E6E8EF")


class Person(NamedTuple):
    skin: str
    hair: str
    hair_colour: str
    clothes: str
    clothes_colour: str
    backdrop: str
    extras: str = ""  # names from people/extras.py, drawn in this order
    mood: str = "content"


MEN = [
    Person(PEACH, "quiff", CHESTNUT, "hoodie", BLUE, GOLD, mood="happy"),
    Person(UMBER, "buzz", BLACK, "shirt", PAPER, TEAL, "beard"),
    Person(FAIR, "parted", BLOND, "jumper", GREEN, VIOLET, "square_glasses"),
    Person(SAND, "fringe", BLACK, "tee", RED, SKY, mood="happy"),
    Person(FAIR, "curls", GINGER, "dungarees", GOLD, ACCENT, "freckles beard"),
    Person(BRONZE, "bald", BLACK, "turtleneck", RAISED, CORAL, "goatee round_glasses"),
    Person(PEACH, "parted", GREY, "suit", RAISED, SKY, "moustache"),
    Person(UMBER, "afro", BLACK, "jacket", ORANGE, LILAC, mood="happy"),
    Person(TAN, "topknot", COCOA, "stripes", PAPER, GREEN, "beard"),
    Person(FAIR, "beanie", CHESTNUT, "jacket", ACCENT, LIME, "stubble"),
    Person(SAND, "spikes", BLACK, "hoodie", VIOLET, PINK, "headset"),
    Person(BRONZE, "turban", BLACK, "shirt", SKY, ORANGE, "beard"),
    Person(PEACH, "receding", SNOW, "jumper", WALNUT, BLUE, "beard round_glasses"),
    Person(TAN, "cap", COCOA, "tee", TEAL, GOLD, "stubble", "happy"),
    Person(BRONZE, "locs", COCOA, "stripes", GOLD, BLUE, "goatee", "happy"),
    Person(TAN, "quiff", BLACK, "suit", SLATE, MIST, "stubble square_glasses"),
]

WOMEN = [person._replace(extras=f"lashes {person.extras}") for person in (
    Person(PEACH, "long", CHESTNUT, "jacket", GOLD, TEAL, mood="happy"),
    Person(UMBER, "afro", COCOA, "tee", TEAL, GOLD, "hoops"),
    Person(SAND, "bob", BLACK, "turtleneck", RED, SKY),
    Person(FAIR, "ponytail", BLOND, "hoodie", PINK, BLUE, mood="happy"),
    Person(FAIR, "waves", GINGER, "jumper", GREEN, LILAC, "freckles"),
    Person(TAN, "headscarf", VIOLET, "turtleneck", PAPER, CORAL),
    Person(BRONZE, "bun", BLACK, "jacket", RAISED, LIME, "round_glasses studs"),
    Person(PEACH, "pixie", PINK, "stripes", PAPER, VIOLET, "studs", "happy"),
    Person(UMBER, "puffs", BLACK, "dungarees", CREAM, PINK, "studs", "happy"),
    Person(PEACH, "bob", SNOW, "shirt", BLUE, ORANGE, "square_glasses studs"),
    Person(TAN, "braids", COCOA, "tee", ORANGE, ACCENT, mood="happy"),
    Person(SAND, "long", BLACK, "shirt", PAPER, RED, "round_glasses"),
    Person(FAIR, "bob", TEAL, "hoodie", RAISED, GOLD, "headset"),
    Person(BRONZE, "waves", BLACK, "jacket", RED, SKY, "hoops", "happy"),
    Person(FAIR, "bun", BLOND, "jumper", VIOLET, GREEN, "square_glasses"),
    Person(TAN, "ponytail", CHESTNUT, "stripes", SKY, CORAL, "hoops"),
)]

STAFF = {f"{sex}-{index:02}": person
         for sex, people in (("male", MEN), ("female", WOMEN))
         for index, person in enumerate(people)}

REVIEWERS = [
    Person(PEACH, "receding", GREY, "suit", WALNUT, ACCENT, "moustache round_glasses"),
    Person(BRONZE, "puffs", COCOA, "jacket", PINK, GOLD, "lashes hoops"),
    Person(SAND, "spikes", BLUE, "hoodie", INK, LIME, "headset"),
    Person(FAIR, "bob", GINGER, "turtleneck", RAISED, LILAC, "lashes square_glasses"),
    Person(UMBER, "cap", BLACK, "tee", PAPER, SKY, "goatee"),
    Person(TAN, "waves", SNOW, "shirt", TEAL, CORAL, "lashes studs"),
]

MENTOR = Person(TAN, "bun", COCOA, "jacket", ACCENT, SKY, "lashes round_glasses studs", "happy")
