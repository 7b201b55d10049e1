#!/usr/bin/env python3
"""Questions about the game's screenshots, answered with the standard library only.

  png_stats.py size FILE                    -> "W H"
  png_stats.py mean FILE                    -> mean brightness 0..255 of the whole picture
  png_stats.py near FILE R G B DIST Y0 Y1   -> pixels in rows Y0..Y1 (from the top, in 0..1 of
                                               the height) within DIST of the colour
  png_stats.py diff FILE_A FILE_B           -> mean absolute difference per channel, 0..255
  png_stats.py box FILE R G B DIST          -> "X0 Y0 X1 Y1", the pixels' box (from the top-left)
                                               of every pixel within DIST of the colour, or "none"
"""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB/RGBA pictures without interlacing are read")
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def main(args):
    command = args[0]
    if command == "size":
        w, h, _ = read_png(args[1])
        print(w, h)
    elif command == "mean":
        _, _, rows = read_png(args[1])
        total = sum(sum(p) for row in rows for p in row)
        print(int(total / (3 * len(rows) * len(rows[0]))))
    elif command == "near":
        _, h, rows = read_png(args[1])
        r, g, b, dist = (int(v) for v in args[2:6])
        y0, y1 = int(float(args[6]) * h), int(float(args[7]) * h)
        print(sum(1 for row in rows[y0:y1] for p in row
                  if abs(p[0] - r) + abs(p[1] - g) + abs(p[2] - b) <= dist))
    elif command == "box":
        _, _, rows = read_png(args[1])
        r, g, b, dist = (int(v) for v in args[2:6])
        xs, ys = [], []
        for y, row in enumerate(rows):
            for x, p in enumerate(row):
                if abs(p[0] - r) + abs(p[1] - g) + abs(p[2] - b) <= dist:
                    xs.append(x)
                    ys.append(y)
        print(f"{min(xs)} {min(ys)} {max(xs)} {max(ys)}" if xs else "none")
    elif command == "diff":
        wa, ha, a = read_png(args[1])
        wb, hb, b = read_png(args[2])
        if (wa, ha) != (wb, hb):
            raise SystemExit("pictures of different sizes")
        total = sum(abs(pa[i] - pb[i]) for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) for i in range(3))
        print(int(total / (3 * wa * ha)))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
