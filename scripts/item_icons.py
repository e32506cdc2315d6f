"""Drawn pictures of the goods the catalogue names: gear by slot, runes, relics, scrolls, keys, souls,
coins, tickets, boxes and the rewards that are no item. Each is a shade function of a square of
SIZE pixels, coloured by the grade family its name ends in."""
import math

from sprite_drawing import (chest, coin, gem, hex_colour, mix, outlined_disc, polygon_edge_distance, polygon_inside,
                            segment_distance, star_badge)

SIZE = 64
FAMILY_COLOURS = {'Common': '#A8ADB5', 'Rare': '#5FA8EE', 'Epic': '#B45CF0', 'Unique': '#F7C23A', 'Legend': '#F2503F'}
OUTLINE = hex_colour('#1E2230')
METAL_TOP, METAL_BOTTOM = hex_colour('#F4F7FB'), hex_colour('#9AA4B2')


def family_colour(name, default='#A8ADB5'):
    for family, colour in FAMILY_COLOURS.items():
        if name.endswith('_' + family):
            return hex_colour(colour)
    return hex_colour(default)


def darker(colour, amount=0.35):
    return mix(colour, (0.0, 0.0, 0.0, 1.0), amount)


def lighter(colour, amount=0.35):
    return mix(colour, (1.0, 1.0, 1.0, 1.0), amount)


def outlined_polygon(points, top, bottom, outline_width=2.5):
    def shade(x, y):
        near = polygon_edge_distance(points, x, y)
        inside = polygon_inside(points, x, y)
        if near <= outline_width / 2 + (0 if inside else 0.6):
            return OUTLINE
        return mix(top, bottom, y / SIZE) if inside else None
    return shade


def strokes(parts):
    """Round-capped strokes drawn in order, later ones on top: (a, b, half width, colour)."""
    def shade(x, y):
        found = None
        for a, b, half, colour in parts:
            d = segment_distance(x, y, a, b)
            if d <= half + 1.6:
                found = OUTLINE if d > half else colour
        return found
    return shade


def layered(*shades):
    def shade(x, y):
        found = None
        for layer in shades:
            colour = layer(x, y)
            if colour is not None:
                found = colour
        return found
    return shade


def ring(centre, radius, half, colour):
    def shade(x, y):
        d = abs(math.hypot(x - centre[0], y - centre[1]) - radius)
        if d <= half:
            return colour
        return OUTLINE if d <= half + 1.6 else None
    return shade


def weapon(colour):
    return strokes([((20, 44), (50, 14), 4.5, METAL_TOP), ((14, 38), (26, 50), 3.0, colour), ((12, 52), (19, 45), 2.6, hex_colour('#7A4A1E')),
                    ((10, 54), (10.5, 53.5), 3.5, colour)])


def armor(colour):
    body = outlined_polygon([(16, 12), (26, 8), (38, 8), (48, 12), (52, 30), (44, 56), (20, 56), (12, 30)], lighter(colour), darker(colour))
    return layered(body, strokes([((32, 14), (32, 50), 1.2, lighter(colour, 0.6))]))


def boots(colour):
    return outlined_polygon([(20, 8), (38, 8), (38, 36), (54, 42), (56, 56), (18, 56)], lighter(colour), darker(colour))


def glove(colour):
    fingers = [((22 + 6 * i, 28), (22 + 6 * i, 12 + (2 if i in (0, 3) else 0)), 2.6, lighter(colour)) for i in range(4)]
    palm = outlined_polygon([(17, 26), (45, 26), (46, 46), (38, 56), (22, 56), (16, 46)], lighter(colour), darker(colour))
    return layered(strokes(fingers + [((16, 40), (9, 30), 3.0, lighter(colour))]), palm)


def belt(colour):
    band = outlined_polygon([(4, 26), (60, 26), (60, 40), (4, 40)], hex_colour('#9A6A3A'), hex_colour('#6A4220'))
    buckle = outlined_polygon([(24, 20), (40, 20), (40, 46), (24, 46)], lighter(colour), darker(colour))
    hole = outlined_polygon([(29, 26), (35, 26), (35, 40), (29, 40)], hex_colour('#9A6A3A'), hex_colour('#6A4220'), 1.5)
    return layered(band, buckle, hole)


def necklace(colour):
    chain = ring((32, 22), 16, 1.6, hex_colour('#E8D08A'))
    pendant = outlined_polygon([(32, 36), (42, 47), (32, 58), (22, 47)], lighter(colour), darker(colour))

    def upper_cut(x, y):
        return chain(x, y) if y > 18 else None
    return layered(upper_cut, pendant)


def rune(colour):
    stone = outlined_polygon([(32, 6), (54, 22), (48, 54), (16, 54), (10, 22)], lighter(colour, 0.2), darker(colour, 0.45))
    glyph = strokes([((32, 18), (32, 44), 2.0, lighter(colour, 0.75)), ((24, 28), (40, 36), 2.0, lighter(colour, 0.75))])
    return layered(stone, glyph)


def scroll(colour):
    paper = outlined_polygon([(16, 14), (48, 14), (48, 50), (16, 50)], hex_colour('#FFF4D6'), hex_colour('#E8CF98'))
    rolls = strokes([((12, 12), (52, 12), 4.5, darker(colour, 0.1)), ((12, 52), (52, 52), 4.5, darker(colour, 0.1))])
    lines = strokes([((22, 24 + 7 * i), (42, 24 + 7 * i), 1.0, hex_colour('#B89A60')) for i in range(3)])
    return layered(paper, lines, rolls)


def key(colour):
    return layered(strokes([((28, 28), (52, 52), 3.2, colour), ((44, 44), (50, 38), 2.4, colour), ((50, 50), (56, 44), 2.4, colour)]),
                   ring((20, 20), 10, 3.4, colour))


def soul(colour):
    centre, radius = (32, 40), 15

    def shade(x, y):
        inside = math.hypot(x - centre[0], y - centre[1]) <= radius or (
            y < centre[1] and abs(x - 32) <= (y - 6) * radius / (centre[1] - 6))
        edge = math.hypot(x - centre[0], y - centre[1]) <= radius + 2 or (
            y < centre[1] and y > 3 and abs(x - 32) <= (y - 3) * (radius + 2) / (centre[1] - 3))
        if inside:
            glow = max(0.0, 1 - math.hypot(x - 28, y - 36) / 14)
            return mix(colour, (1.0, 1.0, 1.0, 1.0), 0.6 * glow)
        return OUTLINE if edge else None
    return shade


def ticket(colour):
    body = outlined_polygon([(6, 18), (58, 18), (58, 46), (6, 46)], lighter(colour), darker(colour, 0.2))
    notch = ring((6, 32), 0.1, 5.5, None)

    def shade(x, y):
        if math.hypot(x - 6, y - 32) < 6 or math.hypot(x - 58, y - 32) < 6:
            return None
        return body(x, y)
    return layered(shade, strokes([((20, 24), (20, 40), 1.0, darker(colour, 0.5))]))


def box(colour):
    picture = chest(SIZE, 48)

    def shade(x, y):
        return picture(x, y - 10) if 10 <= y < 58 else None
    return layered(shade, strokes([((30, 28), (34, 28), 2.5, colour)]))


def exp_arrow():
    disc = outlined_disc(SIZE, hex_colour('#9BF08A'), hex_colour('#2E9E4F'), OUTLINE, 4)
    arrow = outlined_polygon([(32, 12), (48, 30), (38, 30), (38, 50), (26, 50), (26, 30), (16, 30)], hex_colour('#FFFFFF'),
                             hex_colour('#D8F5D0'), 2)
    return layered(disc, arrow)


SLOT_DRAWINGS = {'Weapon': weapon, 'Armor': armor, 'Boots': boots, 'Glove': glove, 'Belt': belt, 'Necklace': necklace}


def item_icon(name):
    """The drawing of a catalogue name, or None for a name drawn otherwise."""
    colour = family_colour(name)
    if name.startswith('Eq_Parts_'):
        slot = name.split('_')[2]
        return SLOT_DRAWINGS[slot](colour) if slot in SLOT_DRAWINGS else None
    if name.startswith('Eq_Rune_'):
        return rune(colour)
    if name.startswith('Eq_Relic_'):
        return star_badge(SIZE, hex_colour('#FFD2A8'), hex_colour('#E0662E'), OUTLINE, hex_colour('#FFF6D8'))
    if name.startswith('mat_sc_amply_'):
        return scroll(hex_colour('#5FA8EE'))
    if name.startswith('mat_sc_'):
        return scroll(hex_colour('#C0582E'))
    if name.startswith('mat_key_'):
        return key(hex_colour('#F7C23A'))
    if name.startswith('mat_soul_') or name == 'icon_characterpiece':
        return soul(hex_colour('#B45CF0'))
    if name.startswith('mat_coin_'):
        return coin(SIZE)
    if name.startswith('mat_tk_'):
        return ticket(hex_colour('#5FCFB0'))
    if 'SoulStone' in name:
        return gem(SIZE)
    if name.startswith('box_'):
        return box(hex_colour('#F7C23A'))
    if name == 'icon_accountexp':
        return exp_arrow()
    if name == 'icon_seasonpoint':
        return star_badge(SIZE, hex_colour('#8FE3FF'), hex_colour('#2F6FD0'), OUTLINE, hex_colour('#FFFFFF'))
    return None
