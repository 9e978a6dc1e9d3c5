"""Tells MP3 decoders how many samples the encoder added, so that a tune loops without a gap.

The encoder delays the music by a fixed number of samples and fills its last frame with silence. Left
alone, a decoder plays both, and a looping tune stutters at every turn. A first frame of silence
that carries the counts (the encoders' own "Info" frame) lets the decoder cut them away.
"""
import struct

from .problems import Fault

ENCODER_DELAY = 576  # samples the encoder puts before the music
SAMPLES_PER_FRAME = 1152
BITRATES = (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320)
RATES = (44100, 48000, 32000)
ENCODER = b"LAME3.100"


def frames_of(data):
    """(offset, length) of each frame of an MPEG-1 layer III stream."""
    frames, offset = [], 0
    while offset < len(data):
        header = data[offset : offset + 4]
        if len(header) < 4 or header[0] != 0xFF or header[1] & 0xFE != 0xFA:
            raise Fault(f"no MPEG-1 layer III frame at byte {offset}")
        bitrate, rate = BITRATES[header[2] >> 4], RATES[header[2] >> 2 & 3]
        length = 144000 * bitrate // rate + (header[2] >> 1 & 1)
        frames.append((offset, length))
        offset += length
    return frames


def mark_length(data, samples, lead=0):
    """The stream with a first frame that says it holds just `samples` samples, after `lead` more."""
    frames = frames_of(data)
    delay = ENCODER_DELAY + lead
    padding = len(frames) * SAMPLES_PER_FRAME - delay - samples
    if not (0 <= padding < 4096 and delay < 4096):
        raise Fault(f"{len(frames)} frames cannot hold {samples} samples")
    header = bytearray(data[:4])
    header[2] &= 0xFD  # the counting frame goes without the padding byte
    bitrate, rate, mono = BITRATES[header[2] >> 4], RATES[header[2] >> 2 & 3], header[3] >> 6 == 3
    frame = bytearray(144000 * bitrate // rate)
    info = 4 + (17 if mono else 32)  # after the header and the side information, here all zero
    lame = info + 120
    if len(frame) < lame + 36:
        raise Fault(f"{bitrate} kbit/s leaves no room for the frame that gives the length")
    size = len(frame) + len(data)
    frame[:4] = header
    frame[info : info + 16] = b"Info" + struct.pack(">III", 0x0F, len(frames), size)
    frame[info + 16 : info + 116] = bytes(i * 256 // 100 for i in range(100))  # where each percent lies
    frame[lame : lame + 9] = ENCODER
    frame[lame + 9] = 0x01  # constant bitrate
    frame[lame + 20] = min(bitrate, 255)
    frame[lame + 21 : lame + 24] = (delay << 12 | padding).to_bytes(3, "big")
    frame[lame + 28 : lame + 32] = struct.pack(">I", size)
    frame[lame + 32 : lame + 34] = struct.pack(">H", _crc(data))
    frame[lame + 34 : lame + 36] = struct.pack(">H", _crc(frame[: lame + 34]))
    return bytes(frame) + data


def _crc(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ 0xA001 if crc & 1 else crc >> 1
    return crc
