"""Characters and monsters for the atlases, drawn in a 64 x 64 design square.

Characters are stylised figures or busts in their own colour with an emblem for their role; monsters
are creature silhouettes whose body and eyes follow their family (slime, bat, wolf, golem, drake ...)."""
from art_shapes import (Inset, box, circle, darker, ellipse, lighter, polygon, radial, rgb, ring, star,
                        stroke, vertical, with_alpha)

INK = rgb('#1C1A26')
SKIN = rgb('#F2C9A0')
WHITE = (1.0, 1.0, 1.0, 1.0)


def emblem(pic, kind, cx, cy, r, colour):
    """A small role mark: shield, flame, chevrons, thorns or a spiral ring."""
    light = lighter(colour, 0.6)
    if kind == 'tank':
        pic.outlined(polygon([(cx - r, cy - r), (cx + r, cy - r), (cx + r, cy), (cx, cy + r * 1.2), (cx - r, cy)]),
                     light, INK, 1.2)
    elif kind == 'burst':
        pic.outlined(polygon([(cx, cy - r * 1.3), (cx + r, cy + r * 0.2), (cx + r * 0.5, cy + r), (cx - r * 0.5, cy + r),
                              (cx - r, cy + r * 0.2), (cx - r * 0.2, cy - r * 0.2)]), rgb('#FFD15A'), INK, 1.2)
    elif kind == 'speed':
        for dx in (-r * 0.5, r * 0.5):
            pic.add(stroke([(cx + dx - r * 0.4, cy - r), (cx + dx + r * 0.4, cy), (cx + dx - r * 0.4, cy + r)], r * 0.5),
                    light)
    elif kind == 'trap':
        pic.outlined(star(cx, cy, r * 1.2, r * 0.5, 6), light, INK, 1.0)
    else:
        pic.add(ring(cx, cy, r * 0.8, r * 0.4), light)
        pic.add(circle(cx, cy, r * 0.25), light)


def character_colours(colour):
    return {'main': colour, 'dark': darker(colour, 0.45), 'light': lighter(colour, 0.45), 'hair': darker(colour, 0.6)}


def held(pic, kind, c):
    """What the figure holds at its side, by role: a shield, a staff, a fire orb, a blade or a vine."""
    if kind == 'tank':
        pic.outlined(polygon([(41, 34), (55, 34), (55, 46), (48, 54), (41, 46)]), vertical(c['light'], c['main'], 34, 54), INK, 1.4)
        pic.add(stroke([(48, 37), (48, 50)], 1.6), c['dark'])
    elif kind == 'burst':
        pic.add(circle(50, 38, 8), radial(with_alpha(rgb('#FFE27A'), 0.8), with_alpha(rgb('#FF7A2F'), 0.0), 50, 38, 8))
        pic.outlined(circle(50, 38, 4.5), radial(rgb('#FFF4C0'), rgb('#FF7A2F'), 49, 37, 5), INK, 1.0)
    elif kind == 'speed':
        pic.outlined(polygon([(46, 46), (54, 28), (56, 29), (49, 47)]), rgb('#E6ECF2'), INK, 1.0)
        pic.outlined(box(44, 45, 51, 48, 1), rgb('#F5C242'), INK, 0.8)
    elif kind == 'trap':
        pic.outlined(stroke([(50, 58), (48, 40), (52, 26)], 2.2), rgb('#7A5A2A'), INK, 0.8)
        for y, side in ((32, 1), (40, -1), (48, 1)):
            pic.outlined(ellipse(50 + side * 3.5, y, 3.2, 1.8), rgb('#5DB35A'), INK, 0.8)
    else:
        pic.outlined(stroke([(49, 58), (49, 24)], 2.2), rgb('#7A5A2A'), INK, 0.8)
        pic.outlined(circle(49, 22, 4), radial(WHITE, c['main'], 48, 21, 4.5), INK, 1.0)


def figure(pic, colour, kind, rank):
    """A standing figure; higher ranks add a cape, shoulder guards and then a crown and aura."""
    c = character_colours(colour)
    pic.add(circle(32, 34, 29), radial(with_alpha(c['light'], 0.55), with_alpha(c['main'], 0.0), 32, 34, 29))
    if rank >= 6:
        pic.add(ring(32, 34, 27, 2.0), with_alpha(rgb('#FFE27A'), 0.9))
    if rank >= 3:
        pic.outlined(polygon([(22, 30), (42, 30), (48, 60), (16, 60)]), c['dark'], INK, 1.2)
    pic.outlined(polygon([(24, 32), (40, 32), (45, 58), (19, 58)]), vertical(c['main'], c['dark'], 32, 58), INK, 1.4)
    pic.add(box(22, 44, 42, 47), c['hair'])
    emblem(pic, kind, 32, 39, 4.0, c['main'])
    if rank >= 3:
        for x in (22, 42):
            pic.outlined(circle(x, 33, 4.2), rgb('#C9CED8'), INK, 1.0)
    held(pic, kind, c)
    pic.outlined(circle(32, 22, 9), SKIN, INK, 1.4)
    pic.add(ellipse(32, 15.5, 9.5, 5.5) - box(24, 18, 40, 30), c['hair'])
    for x in (28.5, 35.5):
        pic.add(ellipse(x, 23, 1.3, 1.9), INK)
    pic.add(stroke([(30, 27.5), (34, 27.5)], 1.0), darker(SKIN, 0.5))
    if rank >= 6:
        pic.outlined(polygon([(25, 13), (27, 6), (30, 10), (32, 4), (34, 10), (37, 6), (39, 13)]), rgb('#FFD24A'), INK, 1.0)


def bust(pic, colour, kind):
    """Head and shoulders on a round backdrop in the character's colour."""
    c = character_colours(colour)
    pic.outlined(circle(32, 32, 29), radial(c['light'], c['main'], 32, 24, 32), darker(c['main'], 0.6), 2.0)
    disc = circle(32, 32, 29)
    pic.add(ellipse(32, 66, 24, 20) & disc, vertical(c['main'], c['dark'], 46, 62))
    emblem(pic, kind, 32, 54, 4.5, c['main'])
    pic.outlined(circle(32, 30, 13), SKIN, INK, 1.5)
    pic.add(ellipse(32, 21, 14, 8) - box(18, 25, 46, 45), c['hair'])
    for x in (27, 37):
        pic.add(ellipse(x, 31, 1.8, 2.6), INK)
        pic.add(circle(x + 0.6, 30, 0.7), WHITE)
    pic.add(stroke([(29.5, 37), (34.5, 37)], 1.2), darker(SKIN, 0.5))


# Monster families: the words of a monster id that pick its drawing, its colours and its eyes.
FAMILIES = ['slime', 'bat', 'goblin', 'wolf', 'golem', 'titan', 'colossus', 'imp', 'beetle', 'wisp', 'sprite', 'drake',
            'keeper', 'chest']
TINTS = {'frost': '#8FD3F5', 'ember': '#E8573A', 'stone': '#9A9486', 'abyss': '#6A3FA8', 'treasure': '#F2C14A',
         'sanctuary': '#E9E2C8', 'slime': '#6CCB5F', 'bat': '#5E4B8B', 'goblin': '#7DAA45', 'wolf': '#8C8C96',
         'golem': '#A08A6A', 'imp': '#D9483B', 'beetle': '#3F7F8C', 'wisp': '#9FE3FF', 'chest': '#B07A3C'}


def family_of(monster_id):
    words = monster_id.lower().split('_')
    family = next((f for f in FAMILIES if f in words), 'slime')
    tint = next((TINTS[w] for w in words if w in TINTS and w != family), TINTS.get(family, '#6CCB5F'))
    return ('golem' if family in ('titan', 'colossus') else 'wisp' if family == 'sprite' else family), rgb(tint)


def eyes(pic, style, left, right, y, size, glow=None):
    for x in (left, right):
        if style == 'round':
            pic.add(circle(x, y, size), WHITE)
            pic.add(circle(x, y + size * 0.2, size * 0.55), INK)
            pic.add(circle(x + size * 0.25, y - size * 0.2, size * 0.22), WHITE)
        elif style == 'slit':
            pic.add(ellipse(x, y, size, size * 0.7), glow or rgb('#FFD23F'))
            pic.add(ellipse(x, y, size * 0.22, size * 0.65), INK)
        elif style == 'angry':
            inner = 1 if x < (left + right) / 2 else -1
            pic.add(polygon([(x - size, y - size * 0.6 * inner), (x + size, y + size * 0.6 * inner), (x + size * 0.8, y + size),
                             (x - size * 0.8, y + size)]), glow or rgb('#FFE04A'))
        elif style == 'block':
            pic.add(box(x - size, y - size * 0.6, x + size, y + size * 0.6, 0.5), glow or rgb('#7FF0FF'))
        else:
            pic.add(circle(x, y, size * 0.6), INK)


def creature(pic, monster_id, kind=''):
    """A monster seen from the front, filling the 64 design square."""
    family, colour = family_of(monster_id)
    dark, light = darker(colour, 0.45), lighter(colour, 0.35)
    body = vertical(light, colour, 10, 60)
    big = 'big' in monster_id or kind in ('Boss', 'Raid')
    if family == 'slime':
        r = 26 if big else 22
        pic.outlined(ellipse(32, 60 - r * 0.75, r, r * 0.8) & box(0, 0, 64, 60), body, dark, 2)
        pic.shine(32 - r * 0.4, 60 - r * 1.15, r * 0.22, r * 0.14, 0.6)
        eyes(pic, 'round', 32 - r * 0.35, 32 + r * 0.35, 60 - r * 0.8, r * 0.18)
        if big:
            pic.outlined(polygon([(24, 14), (26, 6), (30, 11), (32, 4), (34, 11), (38, 6), (40, 14)]), rgb('#FFD24A'), INK, 1)
    elif family == 'bat':
        for side in (-1, 1):
            pic.outlined(polygon([(32 + side * 8, 26), (32 + side * 30, 14), (32 + side * 26, 30), (32 + side * 28, 42),
                                  (32 + side * 18, 36), (32 + side * 10, 42)]), dark, INK, 1.4)
            pic.outlined(polygon([(32 + side * 4, 22), (32 + side * 11, 10), (32 + side * 11, 24)]), colour, INK, 1.2)
        pic.outlined(ellipse(32, 32, 12, 13), body, INK, 1.6)
        eyes(pic, 'angry', 27.5, 36.5, 29, 3.2, rgb('#FF5B4A'))
        pic.add(polygon([(29, 38), (31, 42), (33, 38)]), WHITE)
    elif family in ('goblin', 'imp'):
        ear = 16 if family == 'goblin' else 8
        for side in (-1, 1):
            pic.outlined(polygon([(32 + side * 12, 24), (32 + side * (14 + ear), 16), (32 + side * 12, 34)]), colour, INK, 1.4)
        if family == 'imp':
            for side in (-1, 1):
                pic.outlined(polygon([(32 + side * 6, 16), (32 + side * 12, 4), (32 + side * 11, 18)]), rgb('#F1E6D0'), INK, 1.2)
            pic.add(stroke([(44, 54), (54, 50), (56, 42)], 2.2), dark)
            pic.add(polygon([(53, 44), (59, 38), (58, 46)]), dark)
        pic.outlined(polygon([(20, 44), (44, 44), (48, 62), (16, 62)]), dark, INK, 1.4)
        pic.outlined(ellipse(32, 30, 13, 14), body, INK, 1.6)
        eyes(pic, 'angry', 27, 37, 28, 3.4)
        pic.add(box(26, 37, 38, 40, 1.5), INK)
        pic.add(polygon([(28, 37), (29.5, 40), (31, 37)]), WHITE)
        if 'chief' in monster_id:
            pic.outlined(polygon([(22, 18), (24, 8), (28, 14), (32, 6), (36, 14), (40, 8), (42, 18)]), rgb('#FFD24A'), INK, 1.2)
    elif family == 'wolf':
        for side in (-1, 1):
            pic.outlined(polygon([(32 + side * 6, 18), (32 + side * 18, 4), (32 + side * 20, 26)]), colour, INK, 1.6)
        pic.outlined(polygon([(12, 26), (32, 14), (52, 26), (50, 44), (40, 58), (24, 58), (14, 44)]), body, INK, 1.8)
        pic.add(polygon([(24, 40), (40, 40), (37, 56), (27, 56)]), lighter(colour, 0.6))
        pic.add(ellipse(32, 44, 4, 3), INK)
        eyes(pic, 'slit', 24, 40, 31, 4, rgb('#BFF6FF') if 'frost' in monster_id else None)
        if 'frost' in monster_id:
            pic.add(star(32, 22, 4, 1.6, 6), WHITE)
    elif family == 'golem':
        glow = rgb('#C77DFF') if 'abyss' in monster_id else None
        pic.outlined(box(14, 26, 50, 60, 4), body, INK, 1.8)
        for x in (10, 54):
            pic.outlined(circle(x, 30, 7), dark, INK, 1.6)
        pic.outlined(box(20, 6, 44, 28, 3), vertical(light, colour, 6, 28), INK, 1.8)
        eyes(pic, 'block', 27, 37, 17, 3.2, glow)
        pic.add(stroke([(22, 38), (30, 46), (26, 54)], 1.4), dark)
        pic.add(stroke([(44, 34), (38, 44)], 1.4), dark)
        if big:
            pic.add(circle(32, 43, 4), glow or rgb('#7FF0FF'))
    elif family == 'beetle':
        for y in (34, 42, 50):
            pic.add(stroke([(8, y - 4), (18, y), (46, y), (56, y - 4)], 2), INK)
        pic.add(stroke([(27, 16), (20, 5)], 1.6), INK)
        pic.add(stroke([(37, 16), (44, 5)], 1.6), INK)
        pic.outlined(ellipse(32, 20, 9, 7), dark, INK, 1.4)
        pic.outlined(ellipse(32, 42, 18, 19), body, INK, 1.8)
        pic.add(stroke([(32, 24), (32, 61)], 1.4), INK)
        pic.shine(24, 34, 4, 6, 0.45)
        eyes(pic, 'dot', 28, 36, 19, 2.4)
    elif family == 'wisp':
        treasure = 'treasure' in monster_id
        pic.add(circle(32, 38, 24), radial(with_alpha(light, 0.6), with_alpha(colour, 0.0), 32, 38, 24))
        pic.outlined(polygon([(32, 6), (44, 26), (48, 40), (42, 54), (32, 58), (22, 54), (16, 40), (20, 26)]),
                     vertical(WHITE, colour, 6, 58), dark, 1.6)
        eyes(pic, 'round', 27, 37, 40, 3.4)
        if treasure:
            for cx, cy in ((12, 16), (52, 20), (50, 52)):
                pic.add(star(cx, cy, 5, 1.6, 4), rgb('#FFF4B0'))
    elif family == 'drake':
        for side in (-1, 1):
            pic.outlined(polygon([(32 + side * 8, 16), (32 + side * 22, 2), (32 + side * 16, 20)]), rgb('#F1E6D0'), INK, 1.4)
            pic.outlined(polygon([(32 + side * 14, 30), (32 + side * 30, 24), (32 + side * 24, 40)]), dark, INK, 1.4)
        pic.outlined(polygon([(16, 22), (48, 22), (52, 38), (44, 60), (20, 60), (12, 38)]), body, INK, 1.8)
        pic.add(polygon([(22, 44), (42, 44), (40, 58), (24, 58)]), lighter(colour, 0.5))
        for x in (28, 36):
            pic.add(circle(x, 50, 1.4), INK)
        eyes(pic, 'slit', 23, 41, 33, 4.2)
    elif family == 'keeper':
        pic.add(ring(32, 12, 12, 2.2), rgb('#FFE27A'))
        pic.outlined(polygon([(16, 34), (48, 34), (54, 62), (10, 62)]), vertical(light, colour, 34, 62), INK, 1.6)
        pic.outlined(box(20, 12, 44, 38, 9), vertical(WHITE, colour, 12, 38), INK, 1.8)
        pic.add(box(23, 22, 41, 27, 2), INK)
        pic.add(box(25, 23.5, 39, 25.5, 1), rgb('#7FF0FF'))
        pic.outlined(polygon([(32, 40), (38, 46), (32, 56), (26, 46)]), rgb('#7FC8FF'), INK, 1.2)
    else:
        pic.outlined(box(8, 30, 56, 60, 3), vertical(colour, dark, 30, 60), INK, 1.8)
        pic.outlined(polygon([(8, 26), (14, 8), (50, 8), (56, 26), (56, 30), (8, 30)]), vertical(light, colour, 8, 30), INK, 1.8)
        pic.add(box(8, 28, 56, 38), rgb('#3A0E12'))
        for i in range(6):
            x = 11 + i * 8
            pic.add(polygon([(x, 28), (x + 6, 28), (x + 3, 34)]), WHITE)
            pic.add(polygon([(x + 4, 38), (x + 10, 38), (x + 7, 32)]), WHITE)
        pic.add(box(28, 40, 36, 50, 1.5), rgb('#FFD24A'))
        eyes(pic, 'angry', 24, 40, 18, 4, rgb('#FF5B4A'))


def creature_badge(pic, monster_id, kind, grade_colour):
    """A monster's head in a round badge ringed with its grade colour."""
    _, colour = family_of(monster_id)
    pic.outlined(circle(32, 32, 28), radial(lighter(colour, 0.7), lighter(colour, 0.2), 32, 26, 30), grade_colour, 3.5)
    first = len(pic.layers)
    creature(Inset(pic, 0.78, 7, 7), monster_id, kind)
    badge = circle(32, 32, 28)
    pic.layers[first:] = [(shape & badge, paint) for shape, paint in pic.layers[first:]]
