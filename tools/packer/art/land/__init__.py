"""The parts of landscapes. Whatever stands has its foot at the origin."""
