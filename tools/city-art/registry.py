"""The table of cities: picture name prefix, number of pictures, drawing function."""

CITIES = []


def city(prefix, count=5, crop=(0, 520, 1080)):
    """Register a drawing function; crop is the thumbnail box (x, y, width), height = width * 2/3."""

    def wrap(fn):
        CITIES.append((prefix, count, crop, fn))
        return fn

    return wrap
