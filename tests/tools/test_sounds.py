"""Packs the game's own sounds and listens to each as the game's mixer will play it."""
import array
import math
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

from test_packer import REPOSITORY, SCHEMA

from packer import cli, gapless, sounds

RATE = 44100  # what the mixer opens the device at
DECODER_DELAY = 529  # samples that an MP3 decoder puts before the stream's own
TAPS = ("sfx/click.wav", "sfx/click_back.wav", "sfx/swap_screen.wav")


def _db(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def decoded(path):
    """(rate, channels, bytes a sample, the first channel from -1 to 1) as a gapless player hears the file."""
    data = path.read_bytes()
    if path.suffix == ".wav":
        with wave.open(str(path)) as sound:
            rate, channels, width = sound.getframerate(), sound.getnchannels(), sound.getsampwidth()
            pcm = array.array("h", sound.readframes(sound.getnframes())) if width == 2 else array.array("h")
    else:
        header = data[:4]
        rate, channels = gapless.RATES[header[2] >> 2 & 3], 1 if header[3] >> 6 == 3 else 2
        info = 4 + (17 if channels == 1 else 32)
        if data[info : info + 4] != b"Info":
            raise AssertionError(f"{path.name} does not say how long it is")
        frames = struct.unpack(">I", data[info + 8 : info + 12])[0]
        counts = int.from_bytes(data[info + 141 : info + 144], "big")
        delay, padding = counts >> 12, counts & 0xFFF
        # This decoder plays the counting frame as silence, and cuts nothing away.
        pcm = array.array("h", subprocess.run(["sox", "-V1", str(path), "-t", "s16", "-"], capture_output=True).stdout)
        start = (gapless.SAMPLES_PER_FRAME + DECODER_DELAY + delay) * channels
        pcm = pcm[start : start + (frames * gapless.SAMPLES_PER_FRAME - delay - padding) * channels]
        width = 2
    return rate, channels, width, [sample / 32768 for sample in pcm[::channels]]


def onset(samples, below_peak):
    """Seconds until the sound first comes within that many dB of its peak."""
    level = max(map(abs, samples)) * 10 ** (-below_peak / 20)
    return next((n for n, sample in enumerate(samples) if abs(sample) >= level), len(samples)) / RATE


def seam_jump(samples):
    """How far the first sample strays from where the last two point, against the sound's own steps."""
    bends = sorted(abs(samples[n + 1] - 2 * samples[n] + samples[n - 1]) for n in range(1, len(samples) - 1))
    return abs(samples[0] - 2 * samples[-1] + samples[-2]) / bends[int(len(bends) * 0.999)]


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(tempfile.mkdtemp())
        for name, text in SCHEMA.items():
            (cls.folder / name).parent.mkdir(parents=True, exist_ok=True)
            (cls.folder / name).write_text(text, encoding="utf-8")
        for recipe in REPOSITORY.glob("content/*/sounds.txt"):
            (cls.folder / recipe.relative_to(REPOSITORY)).parent.mkdir(parents=True)
            shutil.copy(recipe, cls.folder / recipe.relative_to(REPOSITORY))
        out = cls.folder / "out"
        if cli.main(["--root", str(cls.folder), "--out", str(out)]) != 0:
            raise AssertionError("the game's sounds do not pack")
        cls.loops = {
            words[0]
            for recipe in REPOSITORY.glob("content/*/sounds.txt")
            for _, words in sounds._statements(recipe)
            if "loop=1" in words
        }
        cls.sounds = {}
        for path in sorted(out.rglob("*")):
            if path.suffix in (".wav", ".mp3"):
                rate, channels, width, samples = decoded(path)
                raw = array.array("f", samples).tobytes()
                cls.sounds[str(path.relative_to(out))] = {
                    "rate": rate,
                    "channels": channels,
                    "width": width,
                    "seconds": len(samples) / RATE,
                    "samples": samples,
                    "peak": _db(max(map(abs, samples))),
                    "loud": sounds.loudness(raw),
                }
        if "-v" in sys.argv:
            for name, sound in cls.sounds.items():
                samples = sound["samples"]
                print(
                    f"{name:36} {sound['seconds']:6.2f}s peak {sound['peak']:6.1f} loud {sound['loud']:6.1f}"
                    f" first {_db(abs(samples[0])):6.1f} last {_db(abs(samples[-1])):6.1f}"
                    f" onset {onset(samples, 20) * 1000:4.0f}ms"
                    + (f" seam {seam_jump(samples):.2f}" if name in cls.loops else ""),
                    file=sys.stderr,
                )

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_every_sound_is_there(self):
        code = (REPOSITORY / "src/client/config/SoundFiles.h").read_text()
        names = set(re.findall(r'"((?:sfx|bgm)/\w+\.(?:wav|mp3))"', code))
        self.assertTrue(names)
        self.assertLessEqual(names, self.sounds.keys())

    def test_sounds_play_as_the_mixer_expects(self):
        for name, sound in self.sounds.items():
            with self.subTest(name):
                self.assertEqual((sound["rate"], sound["channels"], sound["width"]), (RATE, 1, 2))
                self.assertLessEqual(sound["peak"], -1, "clips, or would once decoded")

    def test_no_sound_clicks_at_its_edges(self):
        for name, sound in self.sounds.items():
            samples, peak = sound["samples"], 10 ** (sound["peak"] / 20)
            with self.subTest(name):
                if name in self.loops:
                    # A loop starts where it rises through zero, and its end runs on into its start.
                    self.assertLess(abs(samples[0]), 0.01 * peak)
                    self.assertLess(seam_jump(samples), 1)
                else:
                    self.assertLess(max(map(abs, samples[:4])), 0.1 * peak, "starts with a step")
                    self.assertLess(max(map(abs, samples[-RATE // 200 :])), 0.01 * peak, "is cut off")
                    self.assertLess(abs(samples[-1]), 0.001)

    def test_sounds_start_at_once_and_last_as_long_as_they_should(self):
        longest = {"sfx": 2, "img": 2, "bgm": 6}
        for name, sound in self.sounds.items():
            with self.subTest(name):
                self.assertLess(onset(sound["samples"], 20), 0.025 if name in TAPS else 0.05)
                if name in TAPS:
                    self.assertLess(sound["seconds"], 0.5)
                elif name in self.loops:
                    self.assertGreater(sound["seconds"], 20)
                else:
                    self.assertLess(sound["seconds"], longest[name.split("/")[0]])

    def test_effects_are_level_and_music_lies_below_them(self):
        music = re.search(r"kMusicVolume = ([\d.]+);", (REPOSITORY / "src/client/manager/SoundManager.cpp").read_text())
        effects = {name: sound["loud"] for name, sound in self.sounds.items() if name not in self.loops}
        usual = statistics.median(effects.values())
        for name, loud in effects.items():
            with self.subTest(name):
                # Taps and footsteps may be quieter, but no effect stands out above the rest.
                self.assertLess(loud, usual + 1.5)
                self.assertGreater(loud, usual - 9)
        for name in self.loops:
            with self.subTest(name):
                self.assertLess(self.sounds[name]["loud"] + _db(float(music[1])), usual - 6)


if __name__ == "__main__":
    unittest.main()
