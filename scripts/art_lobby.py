"""The lobby's menu icons and its play button, drawn from simple shapes in a 96 x 96 square: a
coloured tile with a white emblem (gear, envelope, scroll, bag, book, star, map, coin, cup, flag, party,
hero, crystal)."""
import math

from sprite_drawing import framed_panel, hex_colour, mix, polygon_inside, segment_distance

SIZE = 96
WHITE = (1.0, 1.0, 1.0, 1.0)
INK = hex_colour("#1B2030")


def _tile(top, bottom):
    return framed_panel(SIZE, SIZE, 24, 5, hex_colour(top), hex_colour(bottom), hex_colour("#1B2030"))


def _near_ring(x, y, cx, cy, r, width):
    return abs(math.hypot(x - cx, y - cy) - r) <= width / 2


def _inside_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) <= r


def _inside_box(x, y, left, top, right, bottom):
    return left <= x <= right and top <= y <= bottom


def _gear(x, y):
    angle = math.atan2(y - 48, x - 48)
    r = math.hypot(x - 48, y - 48)
    tooth = 30 if math.cos(angle * 8) > 0.3 else 24
    return r <= tooth and r >= 10


def _envelope(x, y):
    if not _inside_box(x, y, 20, 28, 76, 68):
        return False
    edge = min(x - 20, 76 - x, y - 28, 68 - y) <= 4
    flap = min(segment_distance(x, y, (20, 30), (48, 52)), segment_distance(x, y, (76, 30), (48, 52))) <= 2.5
    return edge or flap


def _scroll(x, y):
    paper = _inside_box(x, y, 26, 20, 70, 76)
    lines = any(abs(y - line) <= 2 and 34 <= x <= 62 for line in (34, 46, 58))
    return paper and not lines


def _bag(x, y):
    body = _inside_box(x, y, 22, 40, 74, 78) and min(x - 22, 74 - x) >= 0
    handle = _near_ring(x, y, 48, 40, 14, 6) and y <= 40
    return body or handle


def _star(x, y):
    points = []
    for k in range(10):
        r = 32 if k % 2 == 0 else 14
        a = -math.pi / 2 + k * math.pi / 5
        points.append((48 + r * math.cos(a), 50 + r * math.sin(a)))
    return polygon_inside(points, x, y)


def _map(x, y):
    panels = [[(18, 28), (38, 22), (38, 70), (18, 76)], [(38, 22), (58, 28), (58, 76), (38, 70)], [(58, 28), (78, 22), (78, 70), (58, 76)]]
    return any(polygon_inside(p, x, y) for p in panels) and not (abs(x - 38) <= 1.5 or abs(x - 58) <= 1.5)


def _coin(x, y):
    return _inside_circle(x, y, 48, 48, 28) and not _near_ring(x, y, 48, 48, 18, 4)


def _cup(x, y):
    bowl = polygon_inside([(26, 20), (70, 20), (62, 50), (34, 50)], x, y)
    stem = _inside_box(x, y, 44, 50, 52, 64)
    base = _inside_box(x, y, 32, 64, 64, 74)
    ears = (_near_ring(x, y, 26, 32, 8, 5) and x < 26) or (_near_ring(x, y, 70, 32, 8, 5) and x > 70)
    return bowl or stem or base or ears


def _flag(x, y):
    pole = _inside_box(x, y, 26, 18, 32, 80)
    cloth = polygon_inside([(32, 20), (74, 30), (32, 52)], x, y)
    return pole or cloth


def _book(x, y):
    # Two pages opened from a spine in the middle, with a line of text on each.
    left = polygon_inside([(18, 26), (46, 30), (46, 76), (18, 70)], x, y)
    right = polygon_inside([(50, 30), (78, 26), (78, 70), (50, 76)], x, y)
    lines = any(abs(y - (row + abs(x - 48) * 0.12)) <= 1.6 and 24 <= x <= 72 and abs(x - 48) >= 8 for row in (40, 50, 60))
    return (left or right) and not lines


def _person(cx, cy, scale):
    def inside(x, y):
        head = _inside_circle(x, y, cx, cy - 14 * scale, 9 * scale)
        body = _inside_circle(x, y, cx, cy + 16 * scale, 17 * scale) and y <= cy + 14 * scale and y >= cy
        return head or body
    return inside


def _party(x, y):
    return _person(30, 52, 0.8)(x, y) or _person(66, 52, 0.8)(x, y) or _person(48, 46, 1.0)(x, y)


def _hero(x, y):
    return _person(48, 46, 1.3)(x, y)


def _crystal(x, y):
    return polygon_inside([(48, 16), (70, 40), (48, 80), (26, 40)], x, y) and not segment_distance(x, y, (26, 40), (70, 40)) <= 1.5


def _play(x, y):
    return polygon_inside([(36, 24), (72, 48), (36, 72)], x, y)


def _icon(top, bottom, emblem):
    tile = _tile(top, bottom)

    def shade(x, y):
        colour = tile(x, y)
        if colour is None:
            return None
        if emblem(x, y):
            return WHITE
        shine = max(0.0, 1 - y / (SIZE * 0.5)) * 0.18
        return mix(colour, WHITE, shine)
    return shade


# name: (width, height, border or None, shade)
LOBBY_SPRITES = {
    "lobby_icon_setting": (SIZE, SIZE, None, _icon("#9AA6B8", "#5E6A80", _gear)),
    "lobby_icon_mail": (SIZE, SIZE, None, _icon("#F2B45A", "#C9782A", _envelope)),
    "lobby_icon_quest": (SIZE, SIZE, None, _icon("#7FC8F0", "#3A7FC0", _scroll)),
    "lobby_icon_bag": (SIZE, SIZE, None, _icon("#C99A6A", "#8A5A32", _bag)),
    "lobby_icon_book": (SIZE, SIZE, None, _icon("#6EC0A8", "#2E7A68", _book)),
    "lobby_icon_event": (SIZE, SIZE, None, _icon("#F57FA8", "#C0406E", _star)),
    "lobby_icon_map": (SIZE, SIZE, None, _icon("#8FD67F", "#3F9A45", _map)),
    "lobby_icon_shop": (SIZE, SIZE, None, _icon("#FFD66E", "#E09A20", _coin)),
    "lobby_icon_ranking": (SIZE, SIZE, None, _icon("#B99AF0", "#6E4AC0", _cup)),
    "lobby_icon_patrol": (SIZE, SIZE, None, _icon("#6ED6C8", "#2A9A8A", _flag)),
    "lobby_icon_party": (SIZE, SIZE, None, _icon("#F08F6E", "#C0503A", _party)),
    "lobby_icon_character": (SIZE, SIZE, None, _icon("#7F9AF0", "#3A50C0", _hero)),
    "lobby_icon_summon": (SIZE, SIZE, None, _icon("#D68FF0", "#9A3AC0", _crystal)),
    "lobby_play": (SIZE, SIZE, None, _icon("#FF9A5A", "#E0502A", _play)),
}
