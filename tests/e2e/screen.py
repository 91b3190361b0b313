"""Small helpers to read pixels of screenshots without extra Python packages."""

import subprocess


def load_rgb(path, crop=None):
    """(width, height, bytes) of an image as RGB, optionally cropped to (x, y, w, h)."""
    argv = ["convert", path]
    if crop:
        x, y, w, h = crop
        argv += ["-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage"]
    data = subprocess.run(argv + ["-depth", "8", "ppm:-"], capture_output=True,
                          check=True).stdout
    # P6\n<w> <h>\n255\n<data>
    fields = data.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    return width, height, fields[4][-width * height * 3:]


def pixel(image, x, y):
    width, _, data = image
    i = (y * width + x) * 3
    return tuple(data[i:i + 3])


def count(image, predicate, box=None):
    width, height, _ = image
    x0, y0, w, h = box or (0, 0, width, height)
    return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
               if predicate(pixel(image, x, y)))
