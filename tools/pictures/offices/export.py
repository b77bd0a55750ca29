"""The files of the offices: rooms, staffed previews, seated figures and the table of seats."""

import json

from offices import desks
from offices.plans import PLANS
from offices.room import HEIGHT, WIDTH, Room
from people.cast import STAFF
from svg import document, place

CAPACITIES = (6, 9, 12, 16, 22, 30, 48, 63)


def _staff(count, first):
    """A mixed crowd; the stride shares no factor with the size of the cast."""
    people = list(STAFF.values())
    return [people[(first + 19 * seat) % len(people)] for seat in range(count)]


def _seat_table(rooms):
    """JSON with a line for each seat."""
    offices = [",\n".join(f"    {json.dumps(seat)}" for seat in room.seats()) for room in rooms]
    listed = ",\n".join(f'  {{"seats": [\n{seats}\n  ]}}' for seats in offices)
    return f'{{"width": {WIDTH}, "height": {HEIGHT}, "offices": [\n{listed}\n]}}\n'


def pictures():
    rooms = [Room(plan()) for plan in PLANS]
    for index, (room, capacity) in enumerate(zip(rooms, CAPACITIES, strict=True)):
        if len(room.seats()) != capacity:
            raise ValueError(f"office {index} has {len(room.seats())} seats and needs {capacity}")
        yield f"offices/office-{index}.svg", room.picture()
        yield f"offices/preview-{index}.svg", room.picture(_staff(capacity, 5 * index))
    yield "offices/seats.json", _seat_table(rooms)
    left, top, width, height = desks.FIGURE_BOX
    for name, person in STAFF.items():
        yield f"offices/seated/{name}.svg", document(width, height, place(desks.figure(person), -left, -top))
