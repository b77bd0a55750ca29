#!/usr/bin/env python3
"""Writes every picture of the game to content/pictures. The same code gives the same bytes."""

from pathlib import Path

import logos
import marketing
import portraits
from illustrations import export as illustrations
from offices import export as offices

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "pictures"


def main():
    for source in (portraits, logos, offices, illustrations, marketing):
        for name, text in source.pictures():
            file = OUTPUT / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text, encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
