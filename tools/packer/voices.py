"""The instruments. Each is a chain of sox effects that sounds one note."""
import array
from collections import namedtuple

from .cache import tool_job

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
MAX_PARTIALS = 6

# `ring` is how long a struck note sounds; a blown one has none and lasts as long as it is written.
Voice = namedtuple("Voice", "chain ring")


def _partials(pitch, seconds, *partials):
    """Sine waves of (ratio to the pitch, loudness)."""
    waves = " ".join(f"sine {min(pitch * ratio, RATE * 0.45):.2f}" for ratio, _ in partials)
    return f"synth {seconds} {waves} remix " + ",".join(
        f"{n}v{gain * 0.4:.3f}" for n, (_, gain) in enumerate(partials, 1)
    )


def _struck(seconds):
    return f"fade l 0 {seconds} {seconds * 0.99:.3f} fade h 0.003"


def _swelling(seconds, attack):
    return f"fade h {seconds * attack:.3f} {seconds} {seconds * (0.98 - attack):.3f}"


def _held(seconds, attack):
    return f"fade h {min(attack, seconds * 0.3):.3f} {seconds} {min(0.2, seconds * 0.5):.3f}"


VOICES = {
    "zither": Voice(
        lambda f, s: f"synth {s} pluck {f} 0 0 45 30 70 remix 1v0.25 equalizer {f} 2q 12 lowpass {min(f * 5, 3200):.0f} fade t 0.002 {s} {s * 0.9:.3f}",
        2.0,
    ),
    "lute": Voice(
        lambda f, s: f"synth {s} pluck {f} 0 0 25 45 80 remix 1v0.3 equalizer {f} 2q 9 lowpass 3400 fade t 0.002 {s} {s * 0.95:.3f}",
        0.6,
    ),
    "flute": Voice(
        lambda f, s: f"{_partials(f, s, (1, 1), (2, 0.28), (3, 0.12), (4, 0.03))} tremolo 5 22 {_held(s, 0.07)}", 0
    ),
    "horn": Voice(
        lambda f, s: f"{_partials(f, s, (1, 0.7), (1.004, 0.3), (2, 0.55), (3, 0.4), (4, 0.22), (5, 0.1))} {_held(s, 0.05)}",
        0,
    ),
    "bell": Voice(lambda f, s: f"{_partials(f, s, (1, 1), (2, 0.3), (2.76, 0.2), (5.4, 0.05))} {_struck(s)}", 1.5),
    "gong": Voice(
        lambda f, s: f"{_partials(f, s, (1, 0.8), (1.02, 0.4), (1.51, 0.4), (2.13, 0.35), (2.9, 0.25), (4.2, 0.12))} {_struck(s)}",
        4.0,
    ),
    "steel": Voice(
        lambda f, s: f"{_partials(f, s, (1, 0.6), (1.47, 0.5), (2.09, 0.45), (2.56, 0.35), (3.41, 0.25), (4.9, 0.15))} {_struck(s)}",
        0.6,
    ),
    "wood": Voice(lambda f, s: f"{_partials(f, s, (1, 1), (1.58, 0.3), (2.57, 0.2))} {_struck(s)}", 0.16),
    "drum": Voice(
        lambda f, s: f"synth {s} sine {f * 1.3:.1f}/{f * 0.45:.1f} sine {f * 2.3:.1f}/{f:.1f} pinknoise remix 1v0.55,2v0.2,3v0.25 lowpass 1400 {_struck(s)}",
        0.8,
    ),
    "drop": Voice(lambda f, s: f"synth {s} sine {f}/{f * 2.4:.1f} remix 1 {_swelling(s, 0.12)}", 0.09),
    "fall": Voice(lambda f, s: f"synth {s} sine {f}/{f * 0.3:.1f} remix 1 {_swelling(s, 0.05)}", 0.45),
    "wind": Voice(lambda f, s: f"synth {s} pinknoise remix 1 bandpass {f} 1.1q {_swelling(s, 0.45)}", 0.25),
    "crack": Voice(lambda f, s: f"synth {s} whitenoise remix 1v0.5 bandpass {f} 0.8q {_struck(s)}", 0.2),
    "rumble": Voice(
        lambda f, s: f"synth {s} brownnoise remix 1v0.6 highpass 50 lowpass {f} tremolo 17 45 {_swelling(s, 0.1)}", 0.8
    ),
}


def note(voice, pitch, seconds):
    """The samples of one note at full loudness."""
    chain = VOICES[voice].chain(round(pitch, 2), round(seconds, 3))
    command = [
        "sox",
        "-R",
        "-V1",
        "-r",
        str(RATE),
        "-c",
        str(MAX_PARTIALS),
        "-n",
        *RAW,
        "-",
        *chain.split(),
        "norm",
        "-1",
    ]
    return array.array("f", tool_job(command, b"").result())
