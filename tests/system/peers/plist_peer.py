#!/usr/bin/env python3
"""Writes property lists with plistlib and prints the tree each one holds.

Usage: plist_peer.py FOLDER COUNT SEED
Writes FOLDER/N.xml (XML form) and FOLDER/N.bin (binary form) for N in 0..COUNT-1 and
prints one line per list: N, a tab, and the tree in a canonical form that the test builds
from the wrapped values too: d{key:value,...} with keys in order, a[...], s<UTF-8 hex>,
i<integer>, r<IEEE 754 bits in hex>, b1/b0, x<bytes hex>, t<seconds since 1970 UTC>.
"""
import datetime
import plistlib
import random
import struct
import sys

# Non-ASCII and XML-special characters; no control characters (XML cannot hold them).
ALPHABET = "ab Z09<>&'\"é€日本語😀\t\n"


def canonical(value):
    if isinstance(value, dict):
        pairs = sorted((canonical(k), canonical(v)) for k, v in value.items())
        return "d{" + ",".join(k + ":" + v for k, v in pairs) + "}"
    if isinstance(value, list):
        return "a[" + ",".join(canonical(v) for v in value) + "]"
    if isinstance(value, bool):
        return "b1" if value else "b0"
    if isinstance(value, int):
        return "i" + str(value)
    if isinstance(value, float):
        return "r" + struct.pack(">d", value).hex()
    if isinstance(value, str):
        return "s" + value.encode("utf-8").hex()
    if isinstance(value, bytes):
        return "x" + value.hex()
    if isinstance(value, datetime.datetime):
        return "t" + str(int(value.replace(tzinfo=datetime.timezone.utc).timestamp()))
    raise TypeError(type(value))


def text(rng):
    return "".join(rng.choice(ALPHABET) for _ in range(rng.randint(0, 8)))


def leaf(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return text(rng)
    if kind == 1:
        # Integers a 64-bit float holds exactly, as CFNumber hands out its value as one.
        return rng.randint(-2**53, 2**53)
    if kind == 2:
        return rng.choice([0.0, -0.0, 0.1, -1e300, 1e-300, 3.5, float("inf"), rng.uniform(-1e6, 1e6)])
    if kind == 3:
        return rng.random() < 0.5
    if kind == 4:
        return bytes(rng.randrange(256) for _ in range(rng.randint(0, 12)))
    return datetime.datetime(2001, 1, 1) + datetime.timedelta(seconds=rng.randint(-3 * 10**9, 3 * 10**9))


def tree(rng, depth):
    if depth == 0 or rng.random() < 0.3:
        return leaf(rng)
    if rng.random() < 0.5:
        return [tree(rng, depth - 1) for _ in range(rng.randint(0, 4))]
    return {text(rng): tree(rng, depth - 1) for _ in range(rng.randint(0, 4))}


def main():
    folder, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(seed)
    fixed = {
        "string": "plain", "non-ASCII ключ": "é€日本語😀", "empty": "", "xml <&>": "<&>'\"",
        "integer": -42, "big": 2**53, "real": 0.1, "negative zero": -0.0, "infinity": float("inf"),
        "true": True, "false": False, "data": b"\x00\xff\x10", "no data": b"",
        "date": datetime.datetime(2001, 1, 2), "old date": datetime.datetime(1904, 1, 1, 12, 30, 5),
        "nested": {"list": [1, [2, [3, {}]], []], "dict": {"inner": {"deeper": ["x"]}}},
    }
    for index in range(count):
        value = fixed if index == 0 else tree(rng, 4)
        with open(f"{folder}/{index}.xml", "wb") as out:
            plistlib.dump(value, out, fmt=plistlib.FMT_XML, sort_keys=False)
        with open(f"{folder}/{index}.bin", "wb") as out:
            plistlib.dump(value, out, fmt=plistlib.FMT_BINARY, sort_keys=False)
        print(f"{index}\t{canonical(value)}")


main()
