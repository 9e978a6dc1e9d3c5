"""Runs the build's picture decoder, which $TRELVONIC_PIXELS names, on a small folder."""
import os
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

PROGRAM = os.environ.get("TRELVONIC_PIXELS")


def png(width, height, colour):
    """A picture of one straight-alpha colour."""

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + bytes(colour) * width for _ in range(height))
    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


SHEET = '<sheet image="icons.png" width="8" height="4"><frame name="a.png" x="0" y="0" w="4" h="4"/></sheet>'


@unittest.skipUnless(PROGRAM, "the build runs these, with its program")
class PixelsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.img = self.folder / "img"
        (self.img / "in a folder").mkdir(parents=True)
        (self.img / "in a folder/icons.png").write_bytes(png(8, 4, (200, 0, 0, 255)))
        (self.img / "in a folder/icons.plist").write_text(SHEET)
        (self.img / "plain.png").write_bytes(png(3, 3, (0, 0, 200, 128)))
        self.stamp = self.folder / "stamp"

    def decode(self):
        subprocess.run([PROGRAM, self.folder, self.stamp], check=True)

    def written(self):
        return {path.name: path.stat().st_mtime_ns for path in self.img.rglob("*.pixels")}

    def test_a_second_run_rewrites_nothing_and_a_run_lists_every_file_for_the_build(self):
        self.decode()
        first = self.written()
        self.assertEqual(set(first), {"icons.pixels", "plain.pixels"})
        self.decode()
        self.assertEqual(self.written(), first)
        listed = (self.folder / "stamp.d").read_text()
        self.assertTrue(listed.startswith(f"{self.stamp}:"))
        for name in ("icons.png", "icons.plist", "icons.pixels"):
            self.assertIn(f"{self.img}/in\\ a\\ folder/{name}", listed)
        self.assertIn(f"{self.img}/plain.pixels", listed)
        self.assertGreaterEqual(self.stamp.stat().st_mtime_ns, max(first.values()))

    def test_a_picture_written_again_is_decoded_again_and_its_file_is_rewritten_only_if_it_differs(self):
        self.decode()
        plain = self.img / "plain.pixels"
        same, before = plain.read_bytes(), plain.stat()
        os.utime(plain, ns=(before.st_mtime_ns - 10**10,) * 2)
        self.decode()
        after = plain.stat()
        self.assertEqual((after.st_ino, plain.read_bytes()), (before.st_ino, same))
        self.assertGreaterEqual(after.st_mtime_ns, (self.img / "plain.png").stat().st_mtime_ns)

        (self.img / "plain.png").write_bytes(png(5, 2, (0, 0, 200, 128)))
        self.decode()
        self.assertNotEqual(plain.read_bytes(), same)

    def test_a_file_whose_picture_is_gone_goes_too(self):
        self.decode()
        (self.img / "plain.png").unlink()
        self.decode()
        self.assertEqual(set(self.written()), {"icons.pixels"})


if __name__ == "__main__":
    unittest.main()
