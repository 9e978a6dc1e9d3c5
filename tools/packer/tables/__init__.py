"""Configuration tables: their schema, their rows and their packed form."""
