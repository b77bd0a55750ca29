"""The eight offices: their furniture, floor plans and seats."""
