"""Simplified characters to traditional ones."""
from .cache import tool_job


def traditional(text):
    if text.isascii():
        return text
    return tool_job(["opencc", "-c", "s2tw.json"], text.encode()).result().decode()


def traditional_all(texts):
    """Converts many texts in one go."""
    separator = "\x1e"
    return traditional(separator.join(texts)).split(separator) if texts else []
