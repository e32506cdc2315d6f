"""The tutorial overlay's art: the pointing hand and the narration frame for the UI atlas, and the
full-screen narration pictures (the world story, the trial heroes' stories, the first dungeon) and
the narrators' portraits that the overlay loads as raw images.

Atlas sprites are shade functions (sprite_drawing); pictures are drawn in a design box 128 units
wide and 72 high with art_shapes. Only the standard library is used, so every run gives the same
bytes."""
import math

from art_figures import figure
from art_icons import INK, skull, sword
from art_shapes import box, circle, darker, ellipse, lighter, polygon, radial, rgb, star, stroke, vertical, with_alpha
from sprite_drawing import framed_panel, hex_colour, segment_distance

# ---- atlas sprites ----

_GLOVE = hex_colour('#FFFFFF')
_GLOVE_SHADE = hex_colour('#DCE4F2')
_CUFF = hex_colour('#4C86D8')
_OUTLINE = hex_colour('#1C1A26')


def _hand_distance(x, y):
    """The glove pointing down in a 96 x 120 box: cuff at the top, index finger to the bottom tip."""
    def capsule(a, b, r):
        return segment_distance(x, y, a, b) - r

    def rounded(left, top, right, bottom, r):
        qx = abs(x - (left + right) / 2) - ((right - left) / 2 - r)
        qy = abs(y - (top + bottom) / 2) - ((bottom - top) / 2 - r)
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

    palm = rounded(22, 24, 78, 74, 14)
    finger = capsule((50, 60), (50, 110), 9)
    thumb = capsule((26, 50), (16, 70), 7)
    knuckles = min(capsule((62, 64), (62, 78), 8), capsule((72, 60), (72, 72), 7))
    cuff = rounded(24, 4, 76, 28, 5)
    return min(palm, finger, thumb, knuckles), cuff


def hand(pointing_up=False):
    def shade(x, y):
        if pointing_up:
            y = 120 - y
        glove, cuff = _hand_distance(x, y)
        edge = min(glove, cuff)
        if edge > 0:
            return None
        if edge > -3.5:
            return _OUTLINE
        if cuff < glove:
            return _CUFF
        # A soft shade down the palm's left side.
        return _GLOVE_SHADE if x < 36 and y < 80 else _GLOVE
    return shade


TUTORIAL_SPRITES = {
    "tutorial_hand": (96, 120, None, hand()),
    "tutorial_hand_up": (96, 120, None, hand(pointing_up=True)),
    "narration_panel": (96, 96, [30, 30, 30, 30],
                        framed_panel(96, 96, 24, 4, hex_colour('#2C3A5C', 0.96), hex_colour('#182035', 0.96),
                                     hex_colour('#A9BEDF'))),
}

# ---- narration pictures (raw images) ----

WIDTH, HEIGHT = 128, 72


def _sky(pic, top, bottom):
    pic.add(box(0, 0, WIDTH, HEIGHT), vertical(rgb(top), rgb(bottom), 0, HEIGHT * 0.7))


def _hills(pic, colour, base, height, phase):
    points = [(0, HEIGHT)]
    for step in range(17):
        x = step * WIDTH / 16
        points.append((x, base - height * (0.5 + 0.5 * math.sin(x / 14 + phase))))
    points.append((WIDTH, HEIGHT))
    pic.add(polygon(points), rgb(colour))


def _tent(pic, cx, base, size, colour):
    pic.outlined(polygon([(cx - size, base), (cx, base - size * 1.3), (cx + size, base)]), rgb(colour), INK, 0.6)
    pic.add(polygon([(cx - size * 0.25, base), (cx, base - size * 0.6), (cx + size * 0.25, base)]), darker(rgb(colour), 0.45))


def _banner(pic, x, base, colour):
    pic.add(box(x - 0.4, base - 16, x + 0.4, base), INK)
    pic.outlined(polygon([(x + 0.4, base - 16), (x + 8, base - 13), (x + 0.4, base - 10)]), rgb(colour), INK, 0.5)


def _monster(pic, cx, base, size):
    body = rgb('#3A2A4A')
    pic.outlined(ellipse(cx, base - size, size * 0.9, size), body, INK, 0.6)
    pic.add(polygon([(cx - size * 0.7, base - size * 1.6), (cx - size * 0.4, base - size * 2.4), (cx - size * 0.2, base - size * 1.7)]), body)
    pic.add(polygon([(cx + size * 0.7, base - size * 1.6), (cx + size * 0.4, base - size * 2.4), (cx + size * 0.2, base - size * 1.7)]), body)
    for dx in (-0.35, 0.35):
        pic.add(circle(cx + size * dx, base - size * 1.2, size * 0.16), rgb('#FF5A4A'))


def world_camp(pic):
    """The commander's camp at dawn, banners up."""
    _sky(pic, '#F7B66A', '#FFE8C2')
    pic.add(circle(98, 26, 10), radial(rgb('#FFF6D8'), with_alpha(rgb('#FFD27A'), 0.0), 98, 26, 16))
    _hills(pic, '#7DB36A', 50, 6, 0.4)
    _hills(pic, '#4F8E48', 60, 5, 2.0)
    for cx, size, colour in ((34, 9, '#D9564A'), (52, 7, '#E9C46A'), (70, 10, '#4C86D8'), (88, 6, '#E9C46A')):
        _tent(pic, cx, 62, size, colour)
    _banner(pic, 22, 62, '#4C86D8')
    _banner(pic, 104, 62, '#D9564A')


def world_map(pic):
    """A parchment map with a dotted road of stages towards a far tower."""
    pic.add(box(0, 0, WIDTH, HEIGHT), rgb('#3A3550'))
    pic.outlined(box(8, 6, 120, 66, 4), vertical(rgb('#F6E7C1'), rgb('#E2CC97'), 6, 66), rgb('#7A5C2E'), 1.2)
    road = [(18, 56), (34, 48), (50, 52), (66, 40), (82, 44), (98, 28), (108, 20)]
    for (ax, ay), (bx, by) in zip(road, road[1:]):
        for t in (0.25, 0.5, 0.75):
            pic.add(circle(ax + (bx - ax) * t, ay + (by - ay) * t, 0.8), rgb('#9A7A4A'))
    for index, (x, y) in enumerate(road[:-1]):
        colour = rgb('#5DB35A') if index == 0 else rgb('#C9B27A')
        pic.outlined(circle(x, y, 3.2), colour, rgb('#5A4222'), 0.7)
    pic.outlined(polygon([(104, 22), (108, 8), (112, 22)]), rgb('#8A6AB0'), INK, 0.6)
    pic.add(box(105, 22, 111, 26), rgb('#6A5290'))
    pic.add(star(20, 56, 2.2, 1.0), rgb('#FFF6D8'))


def world_march(pic):
    """Monsters marching down the road at dusk towards the palisade."""
    _sky(pic, '#3A1F4A', '#C65A5A')
    _hills(pic, '#2E2838', 46, 5, 1.1)
    pic.add(box(0, 54, WIDTH, HEIGHT), rgb('#4A3A30'))
    pic.add(polygon([(20, HEIGHT), (60, 54), (76, 54), (108, HEIGHT)]), rgb('#8A6A4A'))
    for x in range(4, 30, 5):
        pic.outlined(polygon([(x, 62), (x + 2, 48), (x + 4, 62)]), rgb('#A8794A'), INK, 0.5)
    for cx, base, size in ((70, 58, 3.2), (82, 62, 4.2), (96, 66, 5.2), (60, 56, 2.6)):
        _monster(pic, cx, base, size)


def trial_story(colour, kind):
    """A hero's entrance: the figure in a beam of its own colour."""
    def draw(pic):
        light = lighter(colour, 0.45)
        pic.add(box(0, 0, WIDTH, HEIGHT), vertical(darker(colour, 0.7), darker(colour, 0.35), 0, HEIGHT))
        pic.add(polygon([(48, 0), (80, 0), (92, HEIGHT), (36, HEIGHT)]), with_alpha(light, 0.35))
        for x, y in ((18, 14), (30, 30), (104, 12), (116, 34), (96, 52), (12, 48)):
            pic.add(star(x, y, 1.6, 0.7), with_alpha(rgb('#FFF6D8'), 0.8))
        pic.add(ellipse(64, 66, 22, 4), with_alpha(INK, 0.5))
        inset = _Placed(pic, 0.9, 64 - 32 * 0.9, 6)
        figure(inset, colour, kind, 3)
    return draw


def dungeon_gate(pic):
    """The first dungeon's gate: a stone arch with torches and a glow inside."""
    pic.add(box(0, 0, WIDTH, HEIGHT), vertical(rgb('#2A2438'), rgb('#4A405E'), 0, HEIGHT))
    for row in range(6):
        for col in range(9):
            x = col * 15 + (7 if row % 2 else 0) - 4
            pic.outlined(box(x, row * 12 + 1, x + 14, row * 12 + 12, 1.5), rgb('#5A5068'), rgb('#2E2838'), 0.5)
    pic.outlined(ellipse(64, 50, 22, 30), rgb('#2E2838'), INK, 1.0)
    pic.add(ellipse(64, 54, 16, 24), radial(rgb('#FFB85A'), with_alpha(rgb('#7A3A2A'), 0.0), 64, 62, 24))
    for x in (34, 94):
        pic.add(box(x - 1, 30, x + 1, 44), rgb('#6A4A30'))
        pic.add(ellipse(x, 27, 3, 4.5), radial(rgb('#FFF2B0'), rgb('#FF7A2F'), x, 28, 4.5))
    skull(_Placed(pic, 0.25, 64 - 8, 14), 32, 32, 14)
    sword(_Placed(pic, 0.3, 14, 40))


class _Placed:
    """Draws a 64-unit figure shrunk and moved onto a picture."""

    def __init__(self, target, factor, dx, dy):
        from art_shapes import Inset
        self._inset = Inset(target, factor, dx, dy)

    def add(self, shape, paint):
        self._inset.add(shape, paint)
        return self

    def outlined(self, shape, paint, outline, width):
        self._inset.outlined(shape, paint, outline, width)
        return self

    def shine(self, cx, cy, rx, ry, strength=0.35):
        self._inset.shine(cx, cy, rx, ry, strength)
        return self


NARRATOR_COLOURS = {
    '1': ('#4C86D8', 'tank'), '2': ('#D9564A', 'burst'), '5': ('#5DB35A', 'control'), '6': ('#E9C46A', 'burst'),
    '9': ('#9A55D6', 'control'), '11': ('#3FB8C8', 'tank'), '12': ('#E2743A', 'burst'), '18': ('#8AA0B8', 'tank'),
    '25': ('#D45A9A', 'control'), '29': ('#7BD14A', 'burst'),
}
TRIAL_HEROES = ('2', '5', '6', '9', '11', '12', '18', '25', '29')


def pictures():
    """Every narration picture: file name (without .png) -> drawing function."""
    drawn = {'world_desc_1': world_camp, 'world_desc_2': world_map, 'world_desc_3': world_march,
             'lobby_story_dg1': dungeon_gate}
    for hero in TRIAL_HEROES:
        colour, kind = NARRATOR_COLOURS[hero]
        drawn['play_story_ch' + hero] = trial_story(rgb(colour), kind)
    return drawn
