"""Effects and tunes from sounds.txt: parts for a few voices, mixed and given a room."""
import array
import functools
import math
import re
import tempfile
from collections import namedtuple
from pathlib import Path

from . import gapless, voices
from .art.lines import layers_of
from .art.palette import choose
from .cache import Job, digest, run_tool
from .problems import Fault
from .project import lines_of

SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))
PART_OPTIONS = {"step": 0.1, "at": 0.0, "gain": 1.0, "ring": 0.0, "repeat": 1.0, "octave": 0.0}
SOUND_OPTIONS = {"loop": 0.0, "room": 15.0, "loud": -20.0, "peak": -3.0, "id": 0.0}
ENCODINGS = {".wav": ["-t", "wav", "-b", "16", "-e", "signed"], ".mp3": ["-t", "mp3", "-C", "96"]}
TREMOLO_STEP = 0.075
ROOM_TAIL = 0.02  # seconds for each percent of room
# Loudness is measured in windows of four steps of 0.1 s, through a filter shaped like the ear.
LOUDNESS_STEP, LOUDNESS_BLOCKS = 0.1, 4
TURN_SEARCH = 0.02  # seconds of a loop's start in which to look for a quiet place to begin
LOOP_CONTEXT = 1152  # samples of a loop's other end that its encoding sees on either side
EAR = ["highpass", "38", "0.5q", "treble", "4", "1500", "1q"]

Note = namedtuple("Note", "start voice pitch seconds gain")


def pack_sounds(project, database, output, problems):
    # The instruments and the mixing decide the bytes as much as the score does.
    instruments = digest(*(Path(file).read_bytes() for file in (voices.__file__, gapless.__file__, __file__)))
    for path in project.sources("sounds.txt"):
        for place, words in _statements(path):
            with problems.at(place):
                name, (head, *parts) = words[0], layers_of(words)
                options = _numbers(SOUND_OPTIONS, head.options)
                scores = [_score(part) for part in parts]
                if not scores:
                    raise Fault("expected: name [option=value] + voice notes ...")
                make = functools.partial(_render, scores, options, choose(ENCODINGS, Path(name).suffix, "sound format"))
                output.add(name, Job(digest(instruments, words), make), place)
                if options["id"]:
                    database.add("sounds", {"id": options["id"], "sounds_path": name.removeprefix("img/")}, place)


def _statements(path):
    """A line that starts with + or | carries on the one before."""
    statements = []
    for place, line in lines_of(path):
        if line[0] in "+|" and statements:
            statements[-1][1].extend(line.split())
        else:
            statements.append((place, line.split()))
    return statements


def _numbers(defaults, given):
    for name in given:
        choose(defaults, name, "option")
    return defaults | {name: float(value) for name, value in given.items()}


def _pitch(word):
    if word.isdigit():
        return float(word)
    if not (match := re.fullmatch(r"([A-G])(#?)(\d)", word)):
        raise Fault(f"{word} is no note")
    return 440 * 2 ** ((SEMITONES[match[1]] + len(match[2]) - 9) / 12 + int(match[3]) - 4)


def _score(part):
    """Gives a part's notes and the time at which it ends."""
    voice, options = choose(voices.VOICES, part.recipe, "voice"), _numbers(PART_OPTIONS, part.options)
    words = [word for word in part.words if word != "|"] * int(options["repeat"])
    notes = []
    for index, word in enumerate(words):
        if word in ("-", "."):
            continue
        held = (
            next((n for n, later in enumerate(words[index + 1 :], 1) if later != "-"), len(words) - index)
            * options["step"]
        )
        start, seconds = options["at"] + index * options["step"], options["ring"] or voice.ring or held + 0.08
        strikes = max(1, round(held / TREMOLO_STEP)) if word.endswith("~") else 1
        for order, name in enumerate(word.rstrip("~").split("/")):
            pitch = _pitch(name) * 2 ** options["octave"]
            for strike in range(strikes):
                notes.append(
                    Note(
                        start + order * 0.02 + strike * held / strikes,
                        part.recipe,
                        pitch,
                        seconds,
                        options["gain"] * (0.45 if strike else 1),
                    )
                )
    return notes, options["at"] + len(words) * options["step"]


def _mix(notes):
    sound = functools.cache(voices.note)
    samples = [0.0] * (int(max(note.start + note.seconds for note in notes) * voices.RATE) + 64)
    for note in notes:
        first, wave, gain = int(note.start * voices.RATE), sound(note.voice, note.pitch, note.seconds), note.gain
        samples[first : first + len(wave)] = [
            old + new * gain for old, new in zip(samples[first : first + len(wave)], wave)
        ]
    return samples


def _render(scores, options, encoding):
    shaped = _shaped(_mix([note for notes, _ in scores for note in notes]), scores, options)
    gain = min(options["loud"] - loudness(shaped), options["peak"] - peak(shaped))
    if options["loop"]:
        turn = _quiet_turn(array.array("f", shaped[: 4 * round(TURN_SEARCH * voices.RATE)]))
        shaped = shaped[4 * turn :] + shaped[: 4 * turn]
    return _encoded(shaped, gain, encoding, options["loop"])


def _shaped(samples, scores, options):
    """The mixed notes in their room, as f32 samples, before they are levelled."""
    room = ["reverb", str(options["room"]), "60"]
    if options["loop"]:
        # Played twice and the second time kept, so that its start holds the ring of its end.
        length = round(max(end for _, end in scores) * voices.RATE)
        samples += [0.0] * (2 * length - len(samples))
        samples[length:] = map(sum, zip(samples[length:], samples[:length]))
        effects = [*room, "trim", f"{length}s"]
    else:
        effects = [
            "pad",
            "0",
            str(options["room"] * ROOM_TAIL),
            *room,
            "reverse",
            "silence",
            "1",
            "0.005",
            "-66d",
            "fade",
            "0.02",
            "reverse",
        ]
    headroom = 0.4 / max(map(abs, samples))
    raw = array.array("f", (sample * headroom for sample in samples)).tobytes()
    return run_tool(["sox", "-R", "-V1", *voices.RAW, "-", *voices.RAW, "-", *effects], raw)


def _quiet_turn(start):
    """Where a loop had best begin near its start: the sample nearest to zero where it crosses zero.
    A loop that begins there starts from silence without a click, and its seam stays where it was."""
    crossings = [k - (abs(start[k - 1]) < abs(start[k])) for k in range(1, len(start)) if start[k - 1] < 0 <= start[k]]
    return min(crossings, key=lambda k: abs(start[k]), default=0)


def _encoded(shaped, gain, encoding, loop):
    length, lead, mp3 = len(shaped) // 4, 0, encoding[1] == "mp3"
    if loop and mp3:
        # The encoder hears the end before the start and the start after the end, as a player will.
        lead = min(LOOP_CONTEXT, length)
        shaped = shaped[-lead * 4 :] + shaped + shaped[: lead * 4]
    with tempfile.TemporaryDirectory() as folder:
        # Into a pipe, sox could not go back to write the length into the header.
        result = Path(folder, "sound")
        run_tool(["sox", "-R", "-V1", *voices.RAW, "-", *encoding, str(result), "gain", f"{gain:.3f}"], shaped)
        data = result.read_bytes()
    return gapless.mark_length(data, length, lead) if mp3 else data


def peak(raw):
    """The highest sample of mono f32 samples, in dB of full scale."""
    return 20 * math.log10(max(map(abs, array.array("f", raw))) or 1e-9)


def loudness(raw):
    """How loud mono f32 samples sound at their loudest: the mean square of the loudest 0.4 s,
    weighted as the ear hears (less of the lows, a little more of the highs), in dB."""
    weighted = array.array("f", run_tool(["sox", "-V1", *voices.RAW, "-", *voices.RAW, "-", *EAR], raw))
    block = round(LOUDNESS_STEP * voices.RATE)
    blocks = [sum(x * x for x in weighted[start : start + block]) for start in range(0, len(weighted), block)]
    blocks += [0.0] * (LOUDNESS_BLOCKS - 1)
    window = max(sum(blocks[start : start + LOUDNESS_BLOCKS]) for start in range(len(blocks) - LOUDNESS_BLOCKS + 1))
    return 10 * math.log10(window / (block * LOUDNESS_BLOCKS) or 1e-12) - 0.691
