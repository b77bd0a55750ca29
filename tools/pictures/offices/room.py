"""Turns a floor plan into a picture and into the places of its seats in that picture."""

from typing import Callable, NamedTuple

from iso import box, on_front, on_side, on_top, project
from offices import desks
from offices.prop import back_to_front
from palette import NIGHT, darker
from svg import document, linear, mirrored, place, rect

WIDTH, HEIGHT, MARGIN = 1200, 800, 6
WALL, SLAB = 14, 22  # thicknesses


class Plan(NamedTuple):
    """Wall drawings have their origin at the wall's top left corner, as seen from the room."""

    size: tuple  # along x, along y, and the height of the walls
    shell: str  # the colour of the cut walls and slab
    floor: Callable
    walls: Callable
    rugs: list
    left_wall: list
    right_wall: list
    seats: list  # the founder's first, then in the order in which they are taken
    furniture: list


class Room:
    def __init__(self, plan):
        self.plan = plan
        self.props = plan.seats + plan.furniture
        self.order = back_to_front(self.props)
        self.seat_order = [index for index in self.order if self.props[index].is_seat]
        self._fit()

    def picture(self, staff=()):
        """The room, with the given people in its first seats."""
        furniture = [self.props[index].draw() for index in self.order]
        people = [self._figure(index, staff[index]) for index in self.seat_order if index < len(staff)]
        return document(WIDTH, HEIGHT,
                        place([self._shell(), furniture, people], self.left, self.top, self.scale))

    def seats(self):
        return [self._seat(index) for index in range(len(self.plan.seats))]

    def _fit(self):
        width, depth, height = self.plan.size
        left, right = project(-WALL, depth)[0], project(width, -WALL)[0]
        top, bottom = project(-WALL, -WALL, height)[1], project(width, depth, -SLAB)[1]
        self.scale = round(min((WIDTH - 2 * MARGIN) / (right - left), (HEIGHT - 2 * MARGIN) / (bottom - top)),
                           3)
        self.left = (WIDTH - (left + right) * self.scale) / 2
        self.top = (HEIGHT - (top + bottom) * self.scale) / 2

    def _shell(self):
        plan = self.plan
        width, depth, height = plan.size
        shade = (NIGHT, 0.22), (NIGHT, 0)
        return [
            box(-WALL, -WALL, -SLAB, width + WALL, depth + WALL, SLAB, darker(plan.shell, 0.25)),
            on_top(0, plan.floor(width, depth), plan.rugs, rect(0, 0, width, 70, linear(*shade)),
                   rect(0, 0, 70, depth, linear(*shade, towards=(1, 0)))),
            box(-WALL, -WALL, 0, WALL, depth + WALL, height, plan.shell),
            box(0, -WALL, 0, width, WALL, height, plan.shell),
            on_side(0, depth, height, self._wall(depth, plan.left_wall),
                    rect(0, 0, depth, height, NIGHT, opacity=0.15)),
            on_front(0, 0, height, self._wall(width, plan.right_wall)),
        ]

    def _wall(self, length, hangings):
        height = self.plan.size[2]
        return [self.plan.walls(length, height), rect(0, height - 10, length, 10, self.plan.shell), hangings]

    def _sitter(self, index):
        seat = self.props[index]
        along_x, along_y = desks.SITTER[::-1] if seat.is_turned else desks.SITTER
        return project(seat.x + along_x, seat.y + along_y)

    def _figure(self, index, person):
        figure = desks.figure(person)
        return place(mirrored(figure) if self.props[index].is_turned else figure, *self._sitter(index))

    def _seat(self, index):
        def point(right, down):
            x, y = self._sitter(index)
            return {"x": round((self.left + (x + right) * self.scale) / WIDTH, 5),
                    "y": round((self.top + (y + down) * self.scale) / HEIGHT, 5)}

        left, top, width, height = desks.FIGURE_BOX
        return {**point(left, top),
                "width": round(width * self.scale / WIDTH, 5),
                "height": round(height * self.scale / HEIGHT, 5),
                "mirrored": self.props[index].is_turned, "order": self.seat_order.index(index),
                "bubble": point(*desks.BUBBLE), "badge": point(*desks.BADGE)}
