#!/usr/bin/env python3
"""Makes the small tag fixtures that ffmpeg cannot write: a Monkey's Audio file and a DSF
file with an ID3v2 tag, and a FLAC file with two Vorbis comment blocks. The ID3v2 tag and
the FLAC stream come from ffmpeg; run from this folder: python3 make_tag_fixtures.py"""
import struct
import subprocess
import tempfile
import os

TAGS = ["-metadata", "title=Fixture Title", "-metadata", "artist=Fixture Artist",
        "-metadata", "album=Fixture Album"]


def ffmpeg(*args):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "sine=d=0.1:r=8000",
                    "-fflags", "+bitexact", "-flags:a", "+bitexact", *args], check=True)


def id3v2_tag():
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "t.mp3")
        ffmpeg(*TAGS, "-id3v2_version", "3", "-write_xing", "0", path)
        data = open(path, "rb").read()
    size = 0
    for b in data[6:10]:
        size = (size << 7) | b
    return data[:10 + size]


def ape_with_id3v2():
    # Monkey's Audio 3.99: descriptor, header, one seek entry, one frame of silence.
    frame = bytes(16)
    seektable = struct.pack("<I", 0)
    header = struct.pack("<HHIIIHHI", 2000, 0, 73728, 800, 1, 16, 1, 8000)
    desc_len, header_len = 52, len(header)
    first = desc_len + header_len + len(seektable)
    seektable = struct.pack("<I", first)
    descriptor = (b"MAC " + struct.pack("<HH", 3990, 0) +
                  struct.pack("<IIIIIII", desc_len, header_len, len(seektable), 0, len(frame), 0, 0) +
                  bytes(16))
    tag = id3v2_tag()
    body = descriptor + header + seektable + frame
    # The seek table counts from the start of the Monkey's Audio data, after the ID3v2 tag.
    open("ape_id3v2.ape", "wb").write(tag + body)


def dsf_with_id3v2():
    channels, block = 1, 4096
    data = bytes([0x69]) * block  # DSD silence pattern
    tag = id3v2_tag()
    fmt = (b"fmt " + struct.pack("<QIIIIIIQI", 52, 1, 0, 1, channels, 2822400, 1, block * 8, block) +
           bytes(4))
    data_chunk = b"data" + struct.pack("<Q", 12 + len(data)) + data
    total = 28 + len(fmt) + len(data_chunk) + len(tag)
    dsd = b"DSD " + struct.pack("<QQQ", 28, total, 28 + len(fmt) + len(data_chunk))
    open("dsf_id3v2.dsf", "wb").write(dsd + fmt + data_chunk + tag)


def vorbis_comment(entries, last):
    vendor = b"fixture"
    body = struct.pack("<I", len(vendor)) + vendor + struct.pack("<I", len(entries))
    for e in entries:
        e = e.encode()
        body += struct.pack("<I", len(e)) + e
    return bytes([(0x80 if last else 0) | 4]) + struct.pack(">I", len(body))[1:] + body


def flac_two_comments():
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "t.flac")
        ffmpeg("-map_metadata", "-1", path)
        data = open(path, "rb").read()
    pos, blocks = 4, []
    while True:
        kind, length = data[pos] & 0x7F, int.from_bytes(data[pos + 1:pos + 4], "big")
        last = data[pos] & 0x80
        if kind not in (1, 4):  # drop padding and ffmpeg's own comment block
            blocks.append(bytes([kind]) + data[pos + 1:pos + 4 + length])
        pos += 4 + length
        if last:
            break
    meta = b"".join(blocks)
    meta += vorbis_comment(["TITLE=Fixture Title", "ARTIST=Fixture Artist"], False)
    meta += vorbis_comment(["ALBUM=Fixture Album", "GENRE=Second Block"], True)
    open("flac_two_comments.flac", "wb").write(b"fLaC" + meta + data[pos:])


ape_with_id3v2()
dsf_with_id3v2()
flac_two_comments()
