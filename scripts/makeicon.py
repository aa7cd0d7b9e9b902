#!/usr/bin/env python3
"""Draws data/vetra.svg's shapes into data/vetra.ico (16, 32, 48 and 256 pixels, PNG inside), the icon of
vetra.exe. The picture is simple enough to draw here, so no SVG renderer is needed; run it after changing
the SVG."""
import math
import struct
import sys
import zlib

# The SVG's shapes on its 64 x 64 canvas, back to front: (kind, colour, geometry).
SHAPES = [
    ("roundrect", (0x10, 0x18, 0x28), (2, 2, 60, 60, 8)),
    *[("rect", (0xFF, 0x00, 0xFF), (x, y, 12, 12)) for x, y in ((10, 10), (22, 10), (10, 22), (10, 34))],
    ("rect", (0x50, 0x50, 0x50), (34, 34, 12, 12)),
    ("triangle", (0xE0, 0xE0, 0xE0), ((30, 52), (44, 24), (52, 40))),
    ("circle", (0xFF, 0x00, 0x00), (47, 17, 5)),
]


def inside(kind, g, x, y):
    if kind == "rect":
        return g[0] <= x < g[0] + g[2] and g[1] <= y < g[1] + g[3]
    if kind == "roundrect":
        left, top, w, h, r = g
        if not (left <= x < left + w and top <= y < top + h):
            return False
        cx = min(max(x, left + r), left + w - r)
        cy = min(max(y, top + r), top + h - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "circle":
        return (x - g[0]) ** 2 + (y - g[1]) ** 2 <= g[2] ** 2
    (ax, ay), (bx, by), (cx, cy) = g
    d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
    d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
    d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def pixel(size, px, py, samples=4):
    """RGBA of one pixel, from samples x samples points inside it."""
    total = [0.0, 0.0, 0.0, 0.0]
    for sy in range(samples):
        for sx in range(samples):
            x = (px + (sx + 0.5) / samples) * 64 / size
            y = (py + (sy + 0.5) / samples) * 64 / size
            colour = None
            for kind, rgb, g in SHAPES:
                if inside(kind, g, x, y):
                    colour = rgb
            if colour:
                for i in range(3):
                    total[i] += colour[i]
                total[3] += 255
    n = samples * samples
    alpha = total[3] / n
    if alpha == 0:
        return (0, 0, 0, 0)
    covered = total[3] / 255
    return tuple(round(c / covered) for c in total[:3]) + (round(alpha),)


def png(size):
    rows = b"".join(b"\0" + bytes(c for px in range(size) for c in pixel(size, px, py)) for py in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main(out):
    sizes = (16, 32, 48, 256)
    images = [png(s) for s in sizes]
    offset = 6 + 16 * len(sizes)
    entries = b""
    for size, image in zip(sizes, images):
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(out, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(sizes)) + entries + b"".join(images))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/vetra.ico")
