"""The colours that all pictures share, and their lighter and darker tones."""

NIGHT = "#151B2B"
PANEL = "#222C44"
RAISED = "#32405D"
SLATE = "#56678C"
STEEL = "#8A98B8"
MIST = "#B4BED4"
PAPER = "#E9EEF7"
WHITE = "#FFFFFF"
INK = "#232338"

ACCENT = "#338CB0"
SKY = "#6CCBF0"
BLUE = "#4577E0"
VIOLET = "#7B61D9"
LILAC = "#B79CFF"
PINK = "#EE6FA8"
RED = "#E8504A"
CORAL = "#FF8A70"
ORANGE = "#F28A30"
GOLD = "#FFBE2E"
LIME = "#94CF55"
GREEN = "#2FB673"
TEAL = "#22B3AB"
CREAM = "#F6EBD7"
OAK = "#DDB584"
WALNUT = "#96623F"


def mix(colour, other, share):
    channels = [(int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def lighter(colour, share=0.2):
    return mix(colour, WHITE, share)


def darker(colour, share=0.2):
    """Shade leans to the theme's night blue, which keeps it from looking muddy."""
    return mix(colour, "#14122E", share)
