"""Every module here is searched for functions marked as recipes."""
