"""Signed-distance shapes and a layered painter for the atlas art.

A shape is a function (x, y) -> distance in pixels to its edge, negative inside, with an optional
bounding box for speed. A picture is a list of layers (shape, paint) composited in order; edges are
smoothed from the distance, one sample per pixel. Paints give (r, g, b, a) in 0..1 for a point.
Only the standard library is used, so every run gives the same bytes."""
import math


class Shape:
    def __init__(self, distance, box=None):
        self.distance = distance
        self.box = box  # (left, top, right, bottom) or None for unbounded

    def grown(self, amount):
        box = None if self.box is None else (self.box[0] - amount, self.box[1] - amount,
                                             self.box[2] + amount, self.box[3] + amount)
        return Shape(lambda x, y: self.distance(x, y) - amount, box)

    def __or__(self, other):
        return Shape(lambda x, y: min(self.distance(x, y), other.distance(x, y)), _union_box(self.box, other.box))

    def __and__(self, other):
        return Shape(lambda x, y: max(self.distance(x, y), other.distance(x, y)), self.box or other.box)

    def __sub__(self, other):
        return Shape(lambda x, y: max(self.distance(x, y), -other.distance(x, y)), self.box)


def _union_box(a, b):
    if a is None or b is None:
        return None
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    small = min(rx, ry)

    def distance(x, y):
        return (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * small
    return Shape(distance, (cx - rx, cy - ry, cx + rx, cy + ry))


def box(left, top, right, bottom, radius=0.0):
    cx, cy, hw, hh = (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2
    radius = min(radius, hw, hh)

    def distance(x, y):
        qx = abs(x - cx) - (hw - radius)
        qy = abs(y - cy) - (hh - radius)
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return Shape(distance, (left, top, right, bottom))


def _segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def stroke(points, width):
    """A line of the given width through the points (round ends and joints)."""
    half = width / 2
    pairs = list(zip(points, points[1:])) or [(points[0], points[0])]

    def distance(x, y):
        return min(_segment_distance(x, y, a[0], a[1], b[0], b[1]) for a, b in pairs) - half
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape(distance, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))


def polygon(points):
    count = len(points)

    def distance(x, y):
        near = float('inf')
        inside = False
        for i in range(count):
            ax, ay = points[i]
            bx, by = points[(i + 1) % count]
            near = min(near, _segment_distance(x, y, ax, ay, bx, by))
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -near if inside else near
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape(distance, (min(xs), min(ys), max(xs), max(ys)))


def regular(cx, cy, r, sides, turn=0.0):
    return polygon([(cx + r * math.sin(turn + 2 * math.pi * i / sides), cy - r * math.cos(turn + 2 * math.pi * i / sides))
                    for i in range(sides)])


def star(cx, cy, outer, inner, points=5, turn=0.0):
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = turn + math.pi * i / points
        corners.append((cx + radius * math.sin(angle), cy - radius * math.cos(angle)))
    return polygon(corners)


def ring(cx, cy, r, width):
    return Shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2,
                 (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def everywhere():
    return Shape(lambda x, y: -1000.0)


# Colours are (r, g, b, a) in 0..1.
def rgb(text, alpha=1.0):
    return (int(text[1:3], 16) / 255, int(text[3:5], 16) / 255, int(text[5:7], 16) / 255, alpha)


def lighter(colour, amount):
    return tuple(c + (1 - c) * amount for c in colour[:3]) + (colour[3],)


def darker(colour, amount):
    return tuple(c * (1 - amount) for c in colour[:3]) + (colour[3],)


def with_alpha(colour, alpha):
    return colour[:3] + (alpha,)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def flat(colour):
    return lambda x, y: colour


def vertical(top_colour, bottom_colour, top, bottom):
    span = max(bottom - top, 1e-6)
    return lambda x, y: mix(top_colour, bottom_colour, max(0.0, min(1.0, (y - top) / span)))


def radial(inner, outer, cx, cy, r):
    return lambda x, y: mix(inner, outer, max(0.0, min(1.0, math.hypot(x - cx, y - cy) / r)))


class Picture:
    """Layers painted in order on a transparent width x height picture. Shapes are placed in design
    units; `scale` pixels make one unit, so one drawing serves several sprite sizes."""

    def __init__(self, width, height, scale=1.0):
        self.width = width
        self.height = height
        self.scale = scale
        self.layers = []

    def add(self, shape, paint):
        if not callable(paint):
            paint = flat(paint)
        self.layers.append((shape, paint))
        return self

    def outlined(self, shape, paint, outline, width):
        """The shape with a dark rim of the given width around it."""
        self.add(shape.grown(width), outline)
        return self.add(shape, paint)

    def shine(self, cx, cy, rx, ry, strength=0.35):
        return self.add(ellipse(cx, cy, rx, ry), (1.0, 1.0, 1.0, strength))

    def rows(self):
        """The pixels as rows of (r, g, b, a) byte tuples."""
        pixels = [[(0.0, 0.0, 0.0, 0.0)] * self.width for _ in range(self.height)]
        scale = self.scale
        for shape, paint in self.layers:
            left, top, right, bottom = (c * scale for c in shape.box) if shape.box else (0, 0, self.width, self.height)
            x0, y0 = max(0, int(math.floor(left - 1))), max(0, int(math.floor(top - 1)))
            x1, y1 = min(self.width, int(math.ceil(right + 1))), min(self.height, int(math.ceil(bottom + 1)))
            for py in range(y0, y1):
                row = pixels[py]
                y = (py + 0.5) / scale
                for px in range(x0, x1):
                    x = (px + 0.5) / scale
                    cover = 0.5 - shape.distance(x, y) * scale
                    if cover <= 0:
                        continue
                    r, g, b, a = paint(x, y)
                    a *= min(cover, 1.0)
                    if a <= 0:
                        continue
                    dr, dg, db, da = row[px]
                    out = a + da * (1 - a)
                    row[px] = ((r * a + dr * da * (1 - a)) / out, (g * a + dg * da * (1 - a)) / out,
                               (b * a + db * da * (1 - a)) / out, out)
        return [[tuple(round(min(max(c, 0.0), 1.0) * 255) for c in pixel) for pixel in row] for row in pixels]


class Inset:
    """Draws onto a picture through a shrink and offset, so a figure fits inside a frame."""

    def __init__(self, target, factor, dx, dy):
        self.target, self.factor, self.dx, self.dy = target, factor, dx, dy

    def _map(self, shape):
        f, dx, dy = self.factor, self.dx, self.dy
        bounds = None if shape.box is None else tuple(
            v * f + (dx if i % 2 == 0 else dy) for i, v in enumerate(shape.box))
        return Shape(lambda x, y: shape.distance((x - dx) / f, (y - dy) / f) * f, bounds)

    def _paint(self, paint):
        if not callable(paint):
            return paint
        f, dx, dy = self.factor, self.dx, self.dy
        return lambda x, y: paint((x - dx) / f, (y - dy) / f)

    def add(self, shape, paint):
        self.target.add(self._map(shape), self._paint(paint))
        return self

    def outlined(self, shape, paint, outline, width):
        self.add(shape.grown(width), outline)
        return self.add(shape, paint)

    def shine(self, cx, cy, rx, ry, strength=0.35):
        return self.add(ellipse(cx, cy, rx, ry), (1.0, 1.0, 1.0, strength))
