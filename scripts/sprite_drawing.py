"""Shapes for the sprite atlas scripts: a supersampled canvas that writes PNG, and shade functions
for panels, discs, stars, marks and icons. A shade is shade(x, y) -> (r, g, b, a) in 0..1 for a point
of the sprite (sprite-local, y down), or None outside the shape. Only the standard library is used,
so every run gives the same bytes."""
import math
import struct
import zlib

SAMPLES = 4


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def paint(self, left, top, width, height, shade):
        """Fills the box with the shade, averaged over SAMPLES x SAMPLES points of each pixel."""
        for py in range(height):
            for px in range(width):
                total = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = px + (sx + 0.5) / SAMPLES
                        y = py + (sy + 0.5) / SAMPLES
                        colour = shade(x, y)
                        if colour is None:
                            continue
                        r, g, b, a = colour
                        total[0] += r * a
                        total[1] += g * a
                        total[2] += b * a
                        total[3] += a
                count = SAMPLES * SAMPLES
                alpha = total[3] / count
                if alpha > 0:
                    colour = (total[0] / total[3], total[1] / total[3], total[2] / total[3], alpha)
                else:
                    colour = (0.0, 0.0, 0.0, 0.0)
                self.pixels[top + py][left + px] = colour

    def png(self):
        rows = bytearray()
        for row in self.pixels:
            rows.append(0)
            for r, g, b, a in row:
                rows.extend(round(min(max(c, 0.0), 1.0) * 255) for c in (r, g, b, a))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                chunk(b"IEND", b""))


def hex_colour(text, alpha=1.0):
    return (int(text[1:3], 16) / 255, int(text[3:5], 16) / 255, int(text[5:7], 16) / 255, alpha)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def rounded_box_distance(x, y, width, height, radius):
    """Signed distance to a rounded rectangle filling the box (negative inside)."""
    qx = abs(x - width / 2) - (width / 2 - radius)
    qy = abs(y - height / 2) - (height / 2 - radius)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - radius


def framed_panel(width, height, radius, edge, fill_top, fill_bottom, edge_colour):
    def shade(x, y):
        distance = rounded_box_distance(x, y, width, height, radius)
        if distance > 0:
            return None
        if distance > -edge:
            return edge_colour
        return mix(fill_top, fill_bottom, y / height)
    return shade


def disc(size, inner_colour, outer_colour, ring):
    centre = size / 2

    def shade(x, y):
        distance = math.hypot(x - centre, y - centre)
        if distance > centre - 1:
            return None
        return outer_colour if distance > centre - 1 - ring else inner_colour
    return shade


def polygon_inside(points, x, y):
    crossings = 0
    for i in range(len(points)):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % len(points)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            crossings += 1
    return crossings % 2 == 1


def star_points(size, inset=2.0):
    centre = size / 2
    outer = size / 2 - inset
    inner = outer * 0.45
    points = []
    for i in range(10):
        angle = -math.pi / 2 + i * math.pi / 5
        radius = outer if i % 2 == 0 else inner
        points.append((centre + radius * math.cos(angle), centre + radius * math.sin(angle)))
    return points


def star(size, colour):
    points = star_points(size)

    def shade(x, y):
        return colour if polygon_inside(points, x, y) else None
    return shade


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
    return math.hypot(x - (ax + t * (bx - ax)), y - (ay + t * (by - ay)))


def polygon_edge_distance(points, x, y):
    return min(segment_distance(x, y, points[i], points[(i + 1) % len(points)]) for i in range(len(points)))


def outlined_star(size, fill_top, fill_bottom, outline, outline_width):
    """A star with a vertical gradient, a dark outline and a soft highlight near its top."""
    points = star_points(size, inset=outline_width / 2 + 1)

    def shade(x, y):
        inside = polygon_inside(points, x, y)
        near = polygon_edge_distance(points, x, y)
        if near <= outline_width / 2:
            return outline
        if not inside:
            return None
        colour = mix(fill_top, fill_bottom, y / size)
        highlight = max(0.0, 1 - math.hypot(x - size * 0.42, y - size * 0.34) / (size * 0.22))
        return mix(colour, (1.0, 1.0, 1.0, 1.0), 0.45 * highlight)
    return shade


def check_mark(size, colour, thickness):
    stroke = [(size * 0.2, size * 0.52), (size * 0.42, size * 0.74), (size * 0.8, size * 0.3)]

    def shade(x, y):
        near = min(segment_distance(x, y, stroke[0], stroke[1]), segment_distance(x, y, stroke[1], stroke[2]))
        return colour if near <= thickness / 2 else None
    return shade


def solid(colour):
    return lambda x, y: colour


def outlined_disc(size, fill_top, fill_bottom, outline, outline_width):
    centre = size / 2
    radius = centre - 1

    def shade(x, y):
        distance = math.hypot(x - centre, y - centre)
        if distance > radius:
            return None
        if distance > radius - outline_width:
            return outline
        return mix(fill_top, fill_bottom, y / size)
    return shade


def coin(size):
    """A gold coin: an outlined disc with an engraved inner ring and a shine."""
    body = outlined_disc(size, hex_colour("#FFE68A"), hex_colour("#E9A21F"), hex_colour("#8A5A00"), size * 0.07)
    centre = size / 2

    def shade(x, y):
        colour = body(x, y)
        if colour is None:
            return None
        distance = math.hypot(x - centre, y - centre)
        if abs(distance - size * 0.3) < size * 0.035:
            return hex_colour("#C98414")
        shine = max(0.0, 1 - math.hypot(x - size * 0.38, y - size * 0.32) / (size * 0.16))
        return mix(colour, (1.0, 1.0, 1.0, 1.0), 0.6 * shine)
    return shade


def gem(size):
    """A cut gem: an outlined diamond whose facets shade from light to dark."""
    outline_width = size * 0.06
    top, girdle, bottom = size * 0.14, size * 0.4, size * 0.88
    left, right = size * 0.1, size * 0.9
    shape = [(size * 0.3, top), (size * 0.7, top), (right, girdle), (size / 2, bottom), (left, girdle)]
    facets = [
        ([(size * 0.3, top), (size * 0.7, top), (size * 0.62, girdle), (size * 0.38, girdle)], "#B8F3FF"),
        ([(size * 0.3, top), (size * 0.38, girdle), (left, girdle)], "#7FD9F5"),
        ([(size * 0.7, top), (right, girdle), (size * 0.62, girdle)], "#4FB4E8"),
        ([(left, girdle), (size * 0.38, girdle), (size / 2, bottom)], "#3A9AD9"),
        ([(size * 0.38, girdle), (size * 0.62, girdle), (size / 2, bottom)], "#2A7FC4"),
        ([(size * 0.62, girdle), (right, girdle), (size / 2, bottom)], "#1E5FA0"),
    ]

    def shade(x, y):
        if polygon_edge_distance(shape, x, y) <= outline_width / 2:
            return hex_colour("#123A66")
        if not polygon_inside(shape, x, y):
            return None
        for points, colour in facets:
            if polygon_inside(points, x, y):
                return hex_colour(colour)
        return hex_colour("#2A7FC4")
    return shade


def bolt_disc(size):
    """Energy: a white lightning bolt on a green disc."""
    body = outlined_disc(size, hex_colour("#8BE37A"), hex_colour("#3E9E3A"), hex_colour("#1F5A1C"), size * 0.07)
    bolt = [(size * 0.56, size * 0.14), (size * 0.28, size * 0.56), (size * 0.48, size * 0.56), (size * 0.4, size * 0.86),
            (size * 0.72, size * 0.42), (size * 0.52, size * 0.42), (size * 0.62, size * 0.14)]

    def shade(x, y):
        colour = body(x, y)
        if colour is None:
            return None
        return hex_colour("#FFFDF0") if polygon_inside(bolt, x, y) else colour
    return shade


def cross_disc(size, fill_top, fill_bottom, outline, mark):
    """A round close button: an outlined disc with an X."""
    body = outlined_disc(size, fill_top, fill_bottom, outline, size * 0.07)
    a, b = size * 0.32, size * 0.68

    def shade(x, y):
        colour = body(x, y)
        if colour is None:
            return None
        near = min(segment_distance(x, y, (a, a), (b, b)), segment_distance(x, y, (a, b), (b, a)))
        return mark if near <= size * 0.065 else colour
    return shade


def shelf_layout(sizes, width, padding=2):
    """Places boxes of the given (w, h) left to right in rows of `width`; gives their (left, top) and
    the height used."""
    places = []
    x = y = row_height = 0
    for w, h in sizes:
        if x + w > width:
            x, y, row_height = 0, y + row_height + padding, 0
        places.append((x, y))
        x += w + padding
        row_height = max(row_height, h)
    return places, y + row_height


def ring_frame(width, height, radius, edge, colour):
    """The edge of a rounded rectangle alone, its inside left clear: a frame to tint."""
    def shade(x, y):
        distance = rounded_box_distance(x, y, width, height, radius)
        if distance > 0 or distance <= -edge:
            return None
        return colour
    return shade


def soft_glow(size, colour):
    """A round glow that fades from its colour in the middle to clear at the rim."""
    centre = size / 2

    def shade(x, y):
        t = 1 - math.hypot(x - centre, y - centre) / (centre - 1)
        if t <= 0:
            return None
        return colour[:3] + (colour[3] * t * t,)
    return shade


def star_badge(size, fill_top, fill_bottom, outline, mark):
    """An outlined disc carrying a small star: the mark of rare pieces."""
    body = outlined_disc(size, fill_top, fill_bottom, outline, size * 0.09)
    points = [(size * 0.18 + x * 0.64, size * 0.18 + y * 0.64) for x, y in star_points(size, inset=2.0)]

    def shade(x, y):
        colour = body(x, y)
        if colour is None:
            return None
        return mark if polygon_inside(points, x, y) else colour
    return shade


def card_back(width, height, radius, edge, base, line):
    """A card seen from the back: a framed panel with a diamond lattice, light so that a tint shows."""
    panel = framed_panel(width, height, radius, edge, base, mix(base, (0.0, 0.0, 0.0, 1.0), 0.15), line)

    def shade(x, y):
        colour = panel(x, y)
        if colour is None or colour == line:
            return colour
        if (abs((x + y) % 24 - 12) < 1.5 or abs((x - y) % 24 - 12) < 1.5) and rounded_box_distance(x, y, width, height, radius) < -edge * 3:
            return mix(colour, line, 0.35)
        return colour
    return shade


def chest(width, height):
    """A treasure chest: a wooden body with a rounded lid, iron bands and a gold lock."""
    wood_top, wood_bottom = hex_colour("#B7793A"), hex_colour("#7A4A1E")
    iron, gold, dark = hex_colour("#4A4F5A"), hex_colour("#FFD24A"), hex_colour("#3A2410")
    lid_bottom = height * 0.42

    def shade(x, y):
        if y < lid_bottom:
            # The lid: a half-ellipse over the body.
            cx, ry = width / 2, lid_bottom - 2
            inside = ((x - cx) / (width / 2 - 2)) ** 2 + ((y - lid_bottom) / ry) ** 2 <= 1
            if not inside:
                return None
        elif rounded_box_distance(x, y - lid_bottom, width, height - lid_bottom, 6) > 0:
            return None
        if abs(x - width * 0.22) < width * 0.05 or abs(x - width * 0.78) < width * 0.05 or abs(y - lid_bottom) < 3:
            return iron
        if abs(x - width / 2) < width * 0.08 and abs(y - lid_bottom - height * 0.08) < height * 0.1:
            return gold
        edge_near = x < 4 or x > width - 4 or y > height - 4
        return dark if edge_near else mix(wood_top, wood_bottom, y / height)
    return shade
