"""People: who they are, and how their heads, clothes and poses are drawn."""
