"""Pictures and animations: one line of art.txt each, drawn by a recipe."""
