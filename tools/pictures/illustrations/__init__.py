"""Spot illustrations. Each scene is a function that draws about the origin, within 320 by 240."""
