"""The files of the illustrations, named after their scenes."""

from illustrations import company, events, families, tutorial
from svg import document, place


def _centred(drawing, width, height):
    return document(width, height, place(drawing, width / 2, height / 2))


def pictures():
    for module in (families, company, tutorial, events):
        for name, scene in module.SCENES.items():
            yield f"illustrations/{name.replace('_', '-')}.svg", _centred(scene(), 320, 240)
    yield "illustrations/menu.svg", _centred(families.menu(), 960, 720)
