"""Small helpers to read pixels of screenshots without extra Python packages."""

import subprocess


def _parse_ppm(data):
    """(width, height, bytes) of a binary PPM, comments in its header skipped."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + 3 * width * height]


def load_rgb(path, crop=None):
    """(width, height, bytes) of an image as RGB, optionally cropped to (x, y, w, h)."""
    argv = ["convert", path]
    if crop:
        x, y, w, h = crop
        argv += ["-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage"]
    data = subprocess.run(argv + ["-depth", "8", "ppm:-"], capture_output=True,
                          check=True).stdout
    return _parse_ppm(data)


def pixel(image, x, y):
    width, _, data = image
    i = (y * width + x) * 3
    return tuple(data[i:i + 3])


def rows(image):
    """The image's pixels as rows of (r, g, b)."""
    width, height, _ = image
    return [[pixel(image, x, y) for x in range(width)] for y in range(height)]


def box_pixels(path, x, y, w, h):
    """The (r, g, b) pixels of a rectangle of a picture, row by row."""
    return [p for row in rows(load_rgb(path, (x, y, w, h))) for p in row]


def count(image, predicate, box=None):
    width, height, _ = image
    x0, y0, w, h = box or (0, 0, width, height)
    return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
               if predicate(pixel(image, x, y)))
