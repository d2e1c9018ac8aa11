#!/usr/bin/env python3
"""Independent reader of a clip container file, checked against the frames that were exported.

usage: read_clip.py CLIP FIXTURE.json
The fixture names the player file, the channel names, the password and every frame
(channel index, media, key flag, UTC seconds and milliseconds, payload in hex and its
stream description). With "tieRule": false the frames were delivered in time order and
only each channel's sequence and the time order are compared (ties may go either way). Prints one line per fault and exits 1 on any; prints a summary line.
"""
import datetime
import hashlib
import json
import struct
import sys

faults = []


def check(condition, text):
    if not condition:
        faults.append(text)
    return condition


def u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def u64(data, at):
    return struct.unpack_from("<Q", data, at)[0]


def date_time(seconds, millis):
    moment = datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc)
    return (moment.year * 10000 + moment.month * 100 + moment.day,
            moment.hour * 10000000 + moment.minute * 100000 + moment.second * 1000 + millis)


def password_check(password):
    if not password:
        return bytes(33)
    code_points = b"".join(struct.pack("<I", ord(c)) for c in password)
    return hashlib.md5(code_points[:len(password.encode("utf-16-le")) // 2]).hexdigest().encode() + b"\0"


def block_size(n, w):
    return 68 + n * (8 + 8 + 4 + 4 + 4) + 4 + n * 16 + 8 + n * 16 + 8 + 8 * w + 8 + 4


def read_block(data, at, n, w):
    fixed = struct.unpack_from("<IIIIIQQQQIIII", data, at)
    block = dict(zip(("kind", "number", "zero1", "bytes", "zero2", "stream", "prev", "own", "end",
                      "start_date", "start_time", "last_date", "last_time"), fixed))
    p = at + 68

    def array(fmt, size):
        nonlocal p
        values = list(struct.unpack_from("<%d%s" % (n, fmt), data, p))
        p += n * size
        return values

    block["first_frame"] = array("Q", 8)
    block["first_key"] = array("Q", 8)
    block["key_size"] = array("I", 4)
    block["video_frames"] = array("I", 4)
    block["audio_frames"] = array("I", 4)
    check(u32(data, p) == 0, "block %d reserved word" % block["number"]); p += 4
    block["video_bytes"] = array("Q", 8)
    block["audio_bytes"] = array("Q", 8)
    check(u64(data, p) == 0, "reserved"); p += 8
    block["video_running"] = array("Q", 8)
    block["audio_running"] = array("Q", 8)
    check(u64(data, p) == 0, "reserved"); p += 8
    block["video_presence"] = list(struct.unpack_from("<%dI" % w, data, p)); p += 4 * w
    block["audio_presence"] = list(struct.unpack_from("<%dI" % w, data, p)); p += 4 * w
    check(u64(data, p) == 0 and u32(data, p + 8) == 0, "reserved tail"); p += 12
    check(p - at == block_size(n, w), "block size")
    return block


def main():
    clip_path, fixture_path = sys.argv[1], sys.argv[2]
    data = open(clip_path, "rb").read()
    fixture = json.load(open(fixture_path))
    player = open(fixture["player"], "rb").read()
    names = fixture["names"]
    n = len(names)
    w = (n - 1) // 32 + 1

    check(data[:len(player)] == player, "player prefix differs")
    d = len(player)
    head = data[d:d + 4096]
    for at, value in ((0, 1), (4, 10100), (8, 1), (1048, 1), (1052, 1), (1056, n), (1060, n), (1064, 1024),
                      (1068, 1024)):
        check(u32(head, at) == value, "header @%d is %d, not %d" % (at, u32(head, at), value))
    check(head[12:1048] == bytes(1036) and head[1072:1084] == bytes(12), "header reserved bytes")
    check(u64(head, 1256) == d, "header @1256 %d is not the data offset %d" % (u64(head, 1256), d))
    check(u64(head, 1092) == len(data), "header @1092 %d is not the file length %d" % (u64(head, 1092), len(data)))
    check(head[1120:1153] == password_check(fixture["password"]), "password check field")
    check(head[1153:1256] == bytes(103) and head[1264:] == bytes(2832), "header reserved tail")
    p = d + 4096
    for index, name in enumerate(names):
        field = data[p:p + 256]
        expected = name.encode()[:256]
        check(field == expected + bytes(256 - len(expected)), "name field %d" % index)
        p += 256

    index_pos = u64(head, 1108)
    streams, blocks, frames = [], [], []
    stream_pos = 0
    last_of_channel = {}
    last_key_of_channel = {}
    desc_video = [None] * n
    desc_audio = [None] * n
    while p < index_pos:
        kind = u32(data, p)
        if kind == 3:
            first, own, nxt = struct.unpack_from("<QQQ", data, p + 4)
            check(own == p, "stream header own position")
            check(first == (streams[0] if streams else 0), "stream header first position")
            if streams:
                check(u64(data, streams[-1] + 20) == p, "previous stream header's next position")
            streams.append(p)
            q = p + 28
            for i in range(n):
                codec, zero, ch, width, height = struct.unpack_from("<IIIII", data, q)
                check(ch == i and zero == 0 and data[q + 20:q + 40 + 1024] == bytes(20 + 1024), "video description %d" % i)
                desc_video[i] = (codec, width, height)
                q += 40 + 1024
            for i in range(n):
                codec, zero, ch, rate, bitrate, zero2 = struct.unpack_from("<IIIIII", data, q)
                check(ch == i and zero == 0 and zero2 == 0 and data[q + 24:q + 24 + 1024] == bytes(1024),
                      "audio description %d" % i)
                desc_audio[i] = (codec, rate, bitrate)
                q += 24 + 1024
            stream_pos = p
            p = q
            continue
        if not check(kind == 4, "unknown record kind %d at %d" % (kind, p)):
            break
        block = read_block(data, p, n, w)
        check(block["number"] == len(blocks) + 1, "block number")
        check(block["own"] == p, "block own position")
        check(block["prev"] == (blocks[-1]["own"] if blocks else 0), "block previous position")
        check(block["stream"] == stream_pos, "block %d stream header" % block["number"])
        q = p + block_size(n, w)
        stats = {k: [0] * n for k in ("first_frame", "first_key", "key_size", "video_frames", "audio_frames",
                                      "video_bytes", "audio_bytes", "video_running", "audio_running")}
        in_block = []
        while q < block["end"]:
            (kind, zero, ch, length, zero2, media, key, date, time, block_pos, last_key,
             nxt) = struct.unpack_from("<IIIIIIIIIQQQ", data, q)
            if not check(kind == 5 and zero == 0 and zero2 == 0 and ch < n, "frame record at %d" % q):
                break
            check(block_pos == p, "frame's block position")
            size = 60 + length
            if ch in last_of_channel:
                prev = last_of_channel[ch]
                check(u64(data, prev + 52) == q, "channel %d next pointer" % ch)
            if key:
                last_key_of_channel[ch] = q
            expected_key = last_key_of_channel.get(ch, 0)
            if ch in last_of_channel:
                # A record's key frame field is rewritten with the key frame as of the channel's next record.
                check(u64(data, last_of_channel[ch] + 44) == expected_key, "rewritten last key frame position")
            last_of_channel[ch] = q
            if stats["first_frame"][ch] == 0:
                stats["first_frame"][ch] = q
            if key and stats["first_key"][ch] == 0:
                stats["first_key"][ch], stats["key_size"][ch] = q, size
            if media == 1:
                stats["video_frames"][ch] += 1
                stats["video_bytes"][ch] += size
                stats["video_running"][ch] += stats["video_bytes"][ch]
                description = desc_video[ch]
            else:
                check(media == 2 and key == 0, "audio frame media and key")
                stats["audio_frames"][ch] += 1
                stats["audio_bytes"][ch] += size
                stats["audio_running"][ch] = stats["audio_bytes"][ch]
                description = desc_audio[ch]
            frame = {"ch": ch, "media": media, "key": key, "date": date, "time": time,
                     "payload": data[q + 60:q + 60 + length].hex(), "desc": list(description)}
            frames.append(frame)
            in_block.append(frame)
            q += size
        check(q == block["end"], "block %d end position" % block["number"])
        check(block["bytes"] == q - p - block_size(n, w), "block %d bytes" % block["number"])
        for key_name, values in stats.items():
            check(block[key_name] == values, "block %d %s %s != %s" % (block["number"], key_name, block[key_name], values))
        check(block["video_presence"] == [1 if any(stats["video_frames"]) else 0] + [0] * (w - 1), "video presence")
        check(block["audio_presence"] == [1 if any(stats["audio_frames"]) else 0] + [0] * (w - 1), "audio presence")
        if in_block:
            seconds = {(f["date"], f["time"] // 1000) for f in in_block}
            if block["number"] == 1:
                check(len(in_block) == 1, "block 1 holds %d frames" % len(in_block))
            else:
                check(len(seconds) == 1, "block %d spans %d seconds" % (block["number"], len(seconds)))
        blocks.append(block)
        p = q
    check(p == index_pos, "data ends at %d, index at %d" % (p, index_pos))
    check(u32(head, 1116) == len(blocks), "block count")
    size = block_size(n, w)
    for i, block in enumerate(reversed(blocks)):
        at = index_pos + i * size
        check(data[at:at + size] == data[block["own"]:block["own"] + size], "index entry %d" % i)
    check(index_pos + len(blocks) * size == len(data), "index list ends the file")
    for ch, pos in last_of_channel.items():
        check(u64(data, pos + 52) == 0, "channel %d last frame's next pointer" % ch)
        check(u64(data, pos + 44) == last_key_of_channel.get(ch, 0), "channel %d last frame's key frame" % ch)

    expected = []
    for f in fixture["frames"]:
        date, time = date_time(f["sec"], f["ms"])
        expected.append({"ch": f["ch"], "media": f["media"], "key": f["key"], "date": date, "time": time,
                         "payload": f["payload"], "desc": f["desc"]})
    check(len(frames) == len(expected), "%d frames, %d expected" % (len(frames), len(expected)))
    if fixture.get("tieRule", True):
        # Time order across channels; on a full tie the higher channel index first.
        expected.sort(key=lambda f: (f["date"], f["time"], -f["ch"]))
        pairs = list(zip(frames, expected))
    else:
        # Frames delivered in time order: non-decreasing times, each channel's frames as sent.
        times = [(f["date"], f["time"]) for f in frames]
        check(times == sorted(times), "frames not in time order")
        pairs = [(got, want) for ch in range(n)
                 for got, want in zip([f for f in frames if f["ch"] == ch], [f for f in expected if f["ch"] == ch])]
    for i, (got, want) in enumerate(pairs):
        if not check(got == want, "frame %d: %s != %s" % (i, got, want)):
            break
    if frames:
        check(u32(head, 1100) == frames[-1]["date"] and u32(head, 1104) == frames[-1]["time"], "last date and time")
    for fault in faults[:20]:
        print("FAULT:", fault)
    print("clip: %d stream headers, %d blocks, %d frames, %d faults" % (len(streams), len(blocks), len(frames), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
