"""Reads the shipped BMP picture and ICO icon, as the tests compare them with the screen."""

import struct


def read_bmp(path):
    """Rows of (r, g, b), top row first, of a 32-bit uncompressed BMP."""
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 32, "32-bit pictures only"
    rows = []
    for row in range(abs(height)):
        stored = abs(height) - 1 - row if height > 0 else row
        start = offset + stored * width * 4
        rows.append([(data[i + 2], data[i + 1], data[i]) for i in range(start, start + width * 4, 4)])
    return rows


def read_icon_image(path, size, bits):
    """Rows of (r, g, b, a), top row first, of one image of an ICO file."""
    with open(path, "rb") as f:
        data = f.read()
    count, = struct.unpack_from("<H", data, 4)
    for entry in range(count):
        width, height, _, _, _, entry_bits, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * entry)
        if (width or 256) == size and entry_bits == bits:
            header_size, = struct.unpack_from("<I", data, offset)
            pixels = offset + header_size
            stride = size * 4
            return [[tuple(data[pixels + (size - 1 - row) * stride + col * 4 + k] for k in (2, 1, 0, 3))
                     for col in range(size)] for row in range(size)]
    raise ValueError(f"no {size} px {bits}-bit image in {path}")
