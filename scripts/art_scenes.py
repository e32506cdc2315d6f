"""Landscapes for map groups and stages, and backdrops and banners for the shop.

Landscapes are drawn in a design box 128 units wide and 64 high (a stage tile uses its middle 64);
each region has its own sky, ground and landmarks."""
import hashlib

from art_icons import INK, WHITE, chest, coin_at, flame, gem_at, rune_stone, skull, sword
from art_shapes import (Inset, box, circle, darker, ellipse, lighter, polygon, radial, rgb, star, stroke, vertical,
                        with_alpha)

REGIONS = {
    'chapter': ('#8FD3F5', '#E6F6FF', '#5DB35A', '#3E8A3C'),
    'chapter2': ('#F5B978', '#FFE7C2', '#C9A25A', '#8A6A35'),
    'dungeon': ('#2A2438', '#4A405E', '#5A5068', '#2E2838'),
    'challenge': ('#B8473A', '#F2A07A', '#7A5A4A', '#4A3A30'),
    'rift': ('#3A1F66', '#8A5AD6', '#4A3A7A', '#2A1F4A'),
    'sanctuary': ('#BFD8FF', '#FFFFFF', '#E9E2C8', '#B8AE8A'),
}


def region_of(name):
    """The region a map name belongs to: chapter2_5 -> chapter2, mapgroup_bg_rift_1 -> rift."""
    lower = name.lower().replace('mapgroup_bg_', '').replace('bg_map_', '').replace('map_title_', '')
    if lower.startswith('chapter_2') or lower.startswith('chapter2'):
        return 'chapter2'
    if lower.startswith(('infinity', 'raid')):
        return 'challenge'
    return next((region for region in ('dungeon', 'challenge', 'rift', 'sanctuary') if lower.startswith(region)), 'chapter')


def _seeded(name):
    return hashlib.sha1(name.encode('utf-8')).digest()


def landscape(pic, region, seed_name, left=0, width=128):
    sky_top, sky_bottom, ground, ground_dark = (rgb(c) for c in REGIONS[region])
    right = left + width
    pic.add(box(left, 0, right, 64), vertical(sky_top, sky_bottom, 0, 44))
    seed = _seeded(seed_name)
    if region in ('chapter', 'chapter2', 'sanctuary'):
        pic.add(circle(left + 16 + seed[0] % max(width - 32, 1), 14, 7), with_alpha(rgb('#FFF4B0'), 0.95))
        for i in range(2):
            x = left + (seed[1 + i] % max(width, 1))
            pic.add(ellipse(x, 12 + i * 8, 10, 3.5) | ellipse(x + 6, 10 + i * 8, 7, 4), with_alpha(WHITE, 0.85))
    if region in ('dungeon', 'rift'):
        for i in range(width // 14):
            x = left + 6 + i * 14 + seed[i % 20] % 6
            pic.add(polygon([(x - 4, 0), (x + 4, 0), (x, 10 + seed[(i + 3) % 20] % 10)]), darker(ground, 0.2))
    back = lighter(ground, 0.25) if region not in ('dungeon', 'rift') else darker(ground, 0.1)
    hills = [(left, 64), (left, 40)]
    for i in range(width // 16 + 1):
        hills.append((left + i * 16 + 8, 30 + seed[(i + 5) % 20] % 12))
    hills += [(right, 40), (right, 64)]
    pic.add(polygon(hills) & box(left, 0, right, 64), vertical(back, ground, 28, 50))
    pic.add(box(left, 48, right, 64), vertical(ground, ground_dark, 48, 64))
    pic.add(ellipse(left + width / 2, 66, width * 0.45, 12) & box(left, 0, right, 64), with_alpha(lighter(ground, 0.3), 0.6))
    for i in range(width // 20):
        x = left + 8 + i * 20 + seed[(i + 9) % 20] % 8
        if region == 'chapter':
            pic.outlined(polygon([(x, 30), (x + 6, 46), (x - 6, 46)]), rgb('#2F7A3A'), darker(ground_dark, 0.4), 1)
            pic.add(box(x - 1, 46, x + 1, 50), rgb('#6A4A2A'))
        elif region == 'chapter2':
            pic.outlined(polygon([(x - 5, 50), (x - 2, 38), (x + 3, 40), (x + 6, 50)]), rgb('#A8845A'), darker(ground_dark, 0.3), 1)
        elif region == 'rift':
            pic.outlined(polygon([(x, 34), (x + 4, 44), (x, 52), (x - 4, 44)]), rgb('#C77DFF'), rgb('#2A1F4A'), 1)
        elif region == 'sanctuary':
            pic.outlined(box(x - 2.5, 32, x + 2.5, 50, 1), rgb('#FFFFFF'), rgb('#9A9070'), 1)
            pic.add(box(x - 4, 30, x + 4, 33, 1), rgb('#F5EFD8'))
        elif region == 'dungeon':
            pic.add(ellipse(x, 50, 4, 2.5), rgb('#6A6078'))
        elif region == 'challenge':
            pic.outlined(polygon([(x - 1, 34), (x + 1, 34), (x + 1, 50), (x - 1, 50)]), rgb('#5A3A2A'), INK, 0.8)
            pic.add(polygon([(x + 1, 34), (x + 9, 37), (x + 1, 40)]), rgb('#E8573A'))
    if region == 'dungeon':
        pic.add(ellipse(left + width / 2, 44, 12, 12) & box(left, 0, right, 50), rgb('#120E1A'))
        pic.add(ellipse(left + width / 2, 46, 6, 6), with_alpha(rgb('#FFB347'), 0.35))


MARKS = {'Boss': lambda pic: skull(pic, 32, 30, 11), 'Parts': lambda pic: sword(pic, rgb('#C9D2DE'), 0.6, 32, 30),
         'Rune': lambda pic: rune_stone(Inset(pic, 0.5, 16, 14), 'Crit'),
         'Soul': lambda pic: flame(pic, 32, 30, 10, rgb('#B45CFF'))}


def stage_tile(pic, name, map_type):
    """A small square of the stage's region with a marker for the kind of stage."""
    region = region_of(name)
    tile = Inset(pic, 1.0, -32, 0)
    landscape(tile, region, name, 32, 64)
    frame = box(1, 1, 63, 63, 8)
    pic.layers = [(shape & frame, paint) for shape, paint in pic.layers]
    pic.add(box(1, 1, 63, 63, 8) - box(4, 4, 60, 60, 6), rgb('#2A2438'))
    mark = MARKS.get(map_type)
    if mark:
        pic.add(circle(32, 30, 14), with_alpha(WHITE, 0.55))
        mark(pic)
    else:
        pic.outlined(box(30, 18, 32.5, 44), rgb('#6A4A2A'), INK, 1)
        pic.outlined(polygon([(32.5, 18), (46, 23), (32.5, 28)]), rgb('#E8573A'), INK, 1)


def summon_backdrop(pic, colour):
    """Light rays from a glowing centre in the box kind's colour (128 x 64 design box)."""
    pic.add(box(0, 0, 128, 64), radial(lighter(colour, 0.55), darker(colour, 0.5), 64, 40, 70))
    for i in range(12):
        a = i * 11
        pic.add(polygon([(64, 40), (a * 1.0 - 2, -20 if i % 2 else -30), (a * 1.0 + 5, -20)]), with_alpha(WHITE, 0.12))
    pic.add(box(0, 0, 128, 64) - box(2, 2, 126, 62, 4), with_alpha(darker(colour, 0.6), 1.0))
    for cx, cy in ((16, 14), (110, 18), (100, 50), (24, 48)):
        pic.add(star(cx, cy, 4, 1.2, 4), with_alpha(WHITE, 0.8))
    pic.add(ellipse(64, 40, 26, 16), with_alpha(lighter(colour, 0.8), 0.5))


def banner(pic, colour):
    """A package banner: a ribboned backdrop with a chest, coins and gems (170 x 64 design box)."""
    pic.add(box(0, 0, 170, 64, 6), vertical(lighter(colour, 0.35), darker(colour, 0.35), 0, 64))
    pic.add(box(0, 0, 170, 64, 6) - box(3, 3, 167, 61, 4), darker(colour, 0.6))
    for i in range(8):
        pic.add(polygon([(20 * i - 10, 64), (20 * i + 2, 64), (20 * i + 30, 0), (20 * i + 18, 0)]), with_alpha(WHITE, 0.07))
    chest(Inset(pic, 1.0, 53, 0), rgb('#9A5A2A'))
    for cx, cy in ((40, 46), (50, 52), (34, 54), (128, 48), (140, 54)):
        coin_at(pic, cx, cy, 6)
    for cx, cy, c in ((118, 52, '#4FB4E8'), (150, 46, '#E8455A'), (136, 40, '#9A55D6')):
        gem_at(pic, cx, cy, 7, rgb(c))
    pic.add(star(26, 16, 5, 1.5, 4), WHITE)
    pic.add(star(150, 18, 5, 1.5, 4), WHITE)


# The ground of each battle map and the colour of its walking path.
BATTLE_REGIONS = {'meadow': ('chapter', '#D8BE86'), 'canyon': ('chapter2', '#EAD3A0'), 'forge': ('challenge', '#B98A66'),
                  'rift': ('rift', '#7A5AB8'), 'sanctuary': ('sanctuary', '#F6F1DE')}


def _straight_runs(points):
    """The points with those in the middle of a straight run dropped, so a path is a few long strokes."""
    kept = points[:2]
    for point in points[2:]:
        (ax, ay), (bx, by) = kept[-2], kept[-1]
        if abs((bx - ax) * (point[1] - by) - (by - ay) * (point[0] - bx)) < 1e-6:
            kept[-1] = point
        else:
            kept.append(point)
    return kept


def battle_ground(pic, map_name, tiles, looping):
    """A battle map seen from above, in a design box 100 wide and 150 high for the 10 x 15 world units
    around the origin that the battle camera shows: the region's ground with tufts and stones, and the
    walking path drawn along the map's tiles (closed on a looping map)."""
    region, path_colour = BATTLE_REGIONS.get(map_name.replace('map_', ''), ('chapter', '#D8BE86'))
    _, _, ground, ground_dark = (rgb(c) for c in REGIONS[region])
    pic.add(box(0, 0, 100, 150), vertical(lighter(ground, 0.1), darker(ground, 0.15), 0, 150))
    seed = _seeded(map_name)
    for i in range(48):
        x = (seed[i % 20] * 7 + i * 41) % 100
        y = (seed[(i * 3 + 1) % 20] * 5 + i * 67) % 150
        if i % 3 == 0:
            pic.outlined(ellipse(x, y, 2.2, 1.6), lighter(ground_dark, 0.25), darker(ground_dark, 0.35), 0.5)
        else:
            pic.add(ellipse(x, y, 3.5, 1.4), with_alpha(darker(ground, 0.2) if i % 2 else lighter(ground, 0.25), 0.55))
    points = [((x + 5) * 10, (7.5 - y) * 10) for x, y in tiles]
    if looping and points:
        points.append(points[0])
    if len(points) < 2:
        return
    road = stroke(_straight_runs(points), 9)
    path = rgb(path_colour)
    pic.add(road.grown(1.6), with_alpha(darker(path, 0.45), 0.9))
    pic.add(road, vertical(lighter(path, 0.1), darker(path, 0.08), 0, 150))
    pic.add(stroke(_straight_runs(points), 2.2), with_alpha(lighter(path, 0.3), 0.6))
