"""The parts of a general. The origin lies between the eyes; the face is about 120 wide, y points down."""
