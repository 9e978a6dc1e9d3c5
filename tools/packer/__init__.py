"""The packer: sources under content/ become the files that the game reads."""
