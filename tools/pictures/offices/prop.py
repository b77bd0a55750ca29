"""A piece of furniture with its footprint, and the order in which a room's pieces are painted."""

from graphlib import TopologicalSorter
from typing import NamedTuple

from iso import at
from svg import mirrored


class Prop(NamedTuple):
    """Drawn facing +y, with the far corner of its footprint at the origin."""

    width: float
    depth: float
    drawing: list
    x: float = 0
    y: float = 0
    is_turned: bool = False
    is_seat: bool = False

    def at(self, x, y):
        return self._replace(x=x, y=y)

    def turned(self):
        """The same piece facing +x."""
        return self._replace(width=self.depth, depth=self.width, is_turned=True)

    def draw(self):
        return at(self.x, self.y, 0, mirrored(self.drawing) if self.is_turned else self.drawing)

    def starts_before_end_of(self, other):
        return self.x < other.x + other.width and self.y < other.y + other.depth


def back_to_front(props):
    """The indexes of the props in painting order."""
    sorter = TopologicalSorter()
    for index, prop in enumerate(props):
        behind = [i for i, other in enumerate(props) if i != index and other.starts_before_end_of(prop)]
        for other in (props[i] for i in behind):
            if prop.starts_before_end_of(other):
                raise ValueError(f"the furniture at {prop.x}, {prop.y} and at {other.x}, {other.y} overlaps")
        sorter.add(index, *behind)
    return list(sorter.static_order())
