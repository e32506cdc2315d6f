"""Item, gear, stat and badge icons for the atlases, drawn in a 64 x 64 design square."""
from art_shapes import (box, circle, darker, ellipse, lighter, polygon, radial, regular, rgb, ring, star, stroke,
                        vertical, with_alpha)

INK = rgb('#1C1A26')
WHITE = (1.0, 1.0, 1.0, 1.0)
STEEL = rgb('#C9D2DE')
GOLD = rgb('#F5C242')

GRADES = {'Common': '#9AA0A8', 'UnCommon': '#5DB35A', 'Rare': '#4C86D8', 'Epic': '#9A55D6', 'Unique': '#E2A93A',
          'Legend': '#D9493C'}


def grade_colour(grade):
    return rgb(GRADES.get(grade.split('_')[0], GRADES['Common']))


def grade_frame(pic, grade, pips=0):
    """A rounded tile in the grade's colour; `pips` small diamonds along the bottom mark a sub-tier."""
    colour = grade_colour(grade)
    pic.add(box(1, 1, 63, 63, 9), darker(colour, 0.55))
    pic.add(box(4, 4, 60, 60, 7), vertical(lighter(colour, 0.35), darker(colour, 0.15), 4, 60))
    pic.add(box(7, 7, 57, 30, 5), (1.0, 1.0, 1.0, 0.12))
    for i in range(pips):
        x = 32 + (i - (pips - 1) / 2) * 8
        pic.outlined(regular(x, 55, 3.2, 4), GOLD, darker(colour, 0.6), 1.0)


# Gear glyphs by slot, centred in the design square.
def sword(pic, colour=STEEL, scale=1.0, cx=32, cy=32):
    s = scale
    pic.outlined(polygon([(cx + 14 * s, cy - 18 * s), (cx + 18 * s, cy - 18 * s), (cx + 18 * s, cy - 14 * s),
                          (cx - 4 * s, cy + 8 * s), (cx - 8 * s, cy + 4 * s)]), vertical(WHITE, colour, cy - 18 * s, cy + 8 * s), INK, 1.5)
    pic.outlined(stroke([(cx - 12 * s, cy + 0 * s), (cx, cy + 12 * s)], 4 * s), GOLD, INK, 1.2)
    pic.outlined(stroke([(cx - 7 * s, cy + 7 * s), (cx - 15 * s, cy + 15 * s)], 3.5 * s), rgb('#7A4A2A'), INK, 1.2)
    pic.outlined(circle(cx - 16 * s, cy + 16 * s, 3 * s), GOLD, INK, 1.0)


def armour(pic, colour=STEEL):
    pic.outlined(polygon([(18, 14), (26, 12), (32, 17), (38, 12), (46, 14), (52, 24), (46, 28), (45, 52), (19, 52), (18, 28),
                          (12, 24)]), vertical(WHITE, colour, 12, 52), INK, 1.8)
    pic.add(stroke([(32, 20), (32, 48)], 1.4), darker(colour, 0.4))
    pic.add(stroke([(22, 36), (42, 36)], 1.4), darker(colour, 0.4))


def belt(pic, colour=rgb('#A86B3C')):
    pic.outlined(box(8, 26, 56, 38, 3), vertical(lighter(colour, 0.3), colour, 26, 38), INK, 1.6)
    pic.outlined(box(25, 22, 39, 42, 2), GOLD, INK, 1.6)
    pic.add(box(29, 26, 35, 38, 1), darker(colour, 0.3))
    for x in (14, 48):
        pic.add(circle(x, 32, 1.5), darker(colour, 0.5))


def boots(pic, colour=rgb('#8C5A34')):
    pic.outlined(polygon([(20, 10), (36, 10), (36, 38), (52, 44), (54, 54), (18, 54)]), vertical(lighter(colour, 0.35), colour, 10, 54),
                 INK, 1.8)
    pic.add(box(18, 48, 54, 54, 1.5), darker(colour, 0.45))
    pic.add(box(19, 14, 37, 18), with_alpha(GOLD, 0.9))


def glove(pic, colour=rgb('#B07448')):
    pic.outlined(ellipse(18, 34, 6, 9), colour, INK, 1.6)
    pic.outlined(box(20, 14, 46, 44, 8), vertical(lighter(colour, 0.35), colour, 14, 44), INK, 1.8)
    for x in (27, 33, 39):
        pic.add(stroke([(x, 16), (x, 26)], 1.2), darker(colour, 0.4))
    pic.outlined(box(22, 42, 46, 54, 2), GOLD, INK, 1.6)


def necklace(pic, colour=GOLD):
    pic.add(ring(32, 24, 16, 3) & box(0, 18, 64, 64), colour)
    pic.add(ring(32, 24, 16, 3) - box(0, 18, 64, 64), with_alpha(colour, 0.7))
    pic.outlined(regular(32, 46, 9, 4), vertical(rgb('#9FF0FF'), rgb('#2E86C9'), 37, 55), INK, 1.6)
    pic.shine(30, 43, 2.5, 2)


SLOTS = {'Weapon': sword, 'Armor': armour, 'Belt': belt, 'Boots': boots, 'Glove': glove, 'Necklace': necklace}


def heart(pic, cx, cy, r, colour=rgb('#E8455A')):
    shape = circle(cx - r * 0.5, cy - r * 0.2, r * 0.55) | circle(cx + r * 0.5, cy - r * 0.2, r * 0.55) | polygon(
        [(cx - r * 1.02, cy), (cx + r * 1.02, cy), (cx, cy + r * 1.1)])
    pic.outlined(shape, vertical(lighter(colour, 0.4), colour, cy - r, cy + r), INK, 1.4)


def burst(pic, cx, cy, r, colour=rgb('#FFD23F')):
    pic.outlined(star(cx, cy, r, r * 0.45, 8), vertical(WHITE, colour, cy - r, cy + r), INK, 1.3)


def chevrons(pic, cx, cy, r, colour=rgb('#6FE0B0')):
    for dx in (-r * 0.45, r * 0.45):
        pic.outlined(stroke([(cx + dx - r * 0.35, cy - r * 0.7), (cx + dx + r * 0.35, cy), (cx + dx - r * 0.35, cy + r * 0.7)], r * 0.35),
                     colour, INK, 1.0)


def shield(pic, cx, cy, r, colour=rgb('#6A9BE0')):
    pic.outlined(polygon([(cx - r, cy - r), (cx, cy - r * 1.2), (cx + r, cy - r), (cx + r, cy), (cx, cy + r * 1.2), (cx - r, cy)]),
                 vertical(lighter(colour, 0.4), colour, cy - r, cy + r), INK, 1.4)


def hourglass(pic, cx, cy, r, colour=rgb('#7FC8FF')):
    pic.outlined(polygon([(cx - r * 0.7, cy - r), (cx + r * 0.7, cy - r), (cx, cy), (cx + r * 0.7, cy + r), (cx - r * 0.7, cy + r),
                          (cx, cy)]), colour, INK, 1.4)
    pic.add(box(cx - r * 0.85, cy - r * 1.15, cx + r * 0.85, cy - r * 0.9, 1), rgb('#8A5A2A'))
    pic.add(box(cx - r * 0.85, cy + r * 0.9, cx + r * 0.85, cy + r * 1.15, 1), rgb('#8A5A2A'))


def skull(pic, cx, cy, r, colour=rgb('#F1E6D0')):
    for side in (-1, 1):
        pic.outlined(polygon([(cx + side * r * 0.6, cy - r * 0.5), (cx + side * r * 1.2, cy - r * 1.3), (cx + side * r * 0.9, cy - r * 0.2)]),
                     rgb('#C0392B'), INK, 1.0)
    pic.outlined(circle(cx, cy - r * 0.1, r * 0.8) | box(cx - r * 0.45, cy + r * 0.3, cx + r * 0.45, cy + r * 0.9, 1), colour, INK, 1.4)
    for side in (-1, 1):
        pic.add(circle(cx + side * r * 0.32, cy - r * 0.1, r * 0.2), INK)


def target(pic, cx, cy, r, colour=rgb('#FF6B5A')):
    pic.outlined(ring(cx, cy, r * 0.7, r * 0.25), colour, INK, 1.0)
    pic.add(circle(cx, cy, r * 0.22), colour)
    for a, b in (((cx, cy - r), (cx, cy - r * 0.45)), ((cx, cy + r), (cx, cy + r * 0.45)),
                 ((cx - r, cy), (cx - r * 0.45, cy)), ((cx + r, cy), (cx + r * 0.45, cy))):
        pic.add(stroke([a, b], r * 0.16), INK)


def flame(pic, cx, cy, r, colour=rgb('#FF7A2F')):
    pic.outlined(polygon([(cx, cy - r * 1.2), (cx + r * 0.8, cy), (cx + r * 0.6, cy + r * 0.8), (cx, cy + r), (cx - r * 0.6, cy + r * 0.8),
                          (cx - r * 0.8, cy), (cx - r * 0.2, cy - r * 0.3)]), vertical(rgb('#FFE27A'), colour, cy - r, cy + r), INK, 1.3)
    pic.add(ellipse(cx, cy + r * 0.45, r * 0.3, r * 0.4), rgb('#FFF4C0'))


def plus(pic, cx, cy, r, colour=rgb('#5DD36A')):
    pic.outlined(box(cx - r * 0.3, cy - r, cx + r * 0.3, cy + r, 1) | box(cx - r, cy - r * 0.3, cx + r, cy + r * 0.3, 1), colour, INK, 1.2)


def arrow_up(pic, cx, cy, r, colour=rgb('#FF6B5A')):
    pic.outlined(polygon([(cx, cy - r), (cx + r * 0.8, cy - r * 0.1), (cx + r * 0.3, cy - r * 0.1), (cx + r * 0.3, cy + r),
                          (cx - r * 0.3, cy + r), (cx - r * 0.3, cy - r * 0.1), (cx - r * 0.8, cy - r * 0.1)]), colour, INK, 1.2)


def snowflake(pic, cx, cy, r, colour=rgb('#BFEFFF')):
    for a, b in (((0, -1), (0, 1)), ((-0.87, -0.5), (0.87, 0.5)), ((-0.87, 0.5), (0.87, -0.5))):
        pic.outlined(stroke([(cx + a[0] * r, cy + a[1] * r), (cx + b[0] * r, cy + b[1] * r)], r * 0.22), colour, INK, 0.8)
    pic.add(circle(cx, cy, r * 0.25), WHITE)


def drop(pic, cx, cy, r, colour=rgb('#7BD14A')):
    pic.outlined(circle(cx, cy + r * 0.3, r * 0.7) | polygon([(cx, cy - r), (cx + r * 0.62, cy), (cx - r * 0.62, cy)]),
                 vertical(lighter(colour, 0.4), colour, cy - r, cy + r), INK, 1.3)


def stars(pic, cx, cy, r, colour=rgb('#FFE04A')):
    for dx, dy, size in ((-0.6, 0.2, 0.5), (0.5, -0.4, 0.45), (0.4, 0.6, 0.35)):
        pic.outlined(star(cx + dx * r, cy + dy * r, r * size, r * size * 0.45), colour, INK, 1.0)


def crack(pic, cx, cy, r):
    pic.add(stroke([(cx - r * 0.2, cy - r), (cx + r * 0.2, cy - r * 0.2), (cx - r * 0.2, cy + r * 0.3), (cx + r * 0.1, cy + r)], r * 0.18),
            INK)


def hammer(pic, cx, cy, r, colour=rgb('#B8C2CF')):
    pic.outlined(stroke([(cx - r * 0.7, cy + r * 0.9), (cx + r * 0.3, cy - r * 0.1)], r * 0.3), rgb('#8A5A2A'), INK, 1.0)
    pic.outlined(polygon([(cx - r * 0.1, cy - r * 0.9), (cx + r * 0.5, cy - r * 1.1), (cx + r * 1.1, cy - r * 0.1), (cx + r * 0.9, cy + r * 0.5)]),
                 colour, INK, 1.2)


STAT_GLYPHS = {
    'armor': [(shield, None)], 'armorcrash': [(shield, None), (crack, None)], 'attackdamage': [(sword, 'sword')],
    'attackspeed': [(sword, 'sword'), (chevrons, 'corner')], 'bossdamagerate': [(skull, None)],
    'cooldownrate': [(hourglass, None)], 'criticaldamagerate': [(burst, None), (sword, 'small-sword')],
    'criticalprobability': [(target, None)], 'criticalregist': [(shield, None), (burst, 'inner')], 'hp': [(heart, None)],
    'maxhp': [(heart, None), (plus, 'corner')], 'movespeed': [(chevrons, None)], 'skilldamage': [(flame, None)],
    'superarmor': [(shield, 'gold')], 'superarmorcrash': [(hammer, None)], 'ultcooldownrate': [(hourglass, 'gold')],
    'ultskilldamage': [(flame, 'gold-flame'), (burst, 'inner')]}


def glyph(pic, draw, how, cx=32, cy=32, r=16):
    if how == 'sword':
        sword(pic, STEEL, r / 22, cx, cy)
    elif how == 'small-sword':
        sword(pic, STEEL, r / 34, cx + r * 0.1, cy + r * 0.1)
    elif how == 'corner':
        draw(pic, cx + r * 0.75, cy + r * 0.75, r * 0.5)
    elif how == 'inner':
        draw(pic, cx, cy, r * 0.45)
    elif how == 'gold':
        draw(pic, cx, cy, r, GOLD)
    elif how == 'gold-flame':
        draw(pic, cx, cy, r, rgb('#B45CFF'))
    else:
        draw(pic, cx, cy, r)


def stat_icon(pic, stat):
    pic.outlined(circle(32, 32, 29), radial(rgb('#4A5570'), rgb('#262C3C'), 32, 24, 32), rgb('#10131C'), 2.5)
    for draw, how in STAT_GLYPHS.get(stat, [(target, None)]):
        glyph(pic, draw, how, 32, 33, 17)


STATUS_GLYPHS = [(flame, '#8A2A1A'), (snowflake, '#1F4F7A'), (drop, '#2F5A1E'), (stars, '#5A4A10'), (chevrons, '#3A3A5A'),
                 (shield, '#1F3A6A'), (arrow_up, '#6A1F1F'), (plus, '#1F5A2A')]


def _blade(pic, cx, cy, r):
    sword(pic, STEEL, r / 20, cx, cy)


def _quick_blade(pic, cx, cy, r):
    sword(pic, STEEL, r / 28, cx + r * 0.25, cy - r * 0.1)
    chevrons(pic, cx - r * 0.45, cy + r * 0.35, r * 0.5)


def _wider(pic, cx, cy, r):
    """A field with arrows pointing out of it: areas grow."""
    pic.add(circle(cx, cy, r * 0.55), with_alpha(rgb('#FF9F5A'), 0.55))
    pic.outlined(ring(cx, cy, r * 0.55, r * 0.14), rgb('#FF9F5A'), INK, 1.0)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        tip = (cx + dx * r * 1.05, cy + dy * r * 1.05)
        side = (dy * r * 0.22, dx * r * 0.22)
        base = (cx + dx * r * 0.72, cy + dy * r * 0.72)
        pic.outlined(polygon([tip, (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])]), WHITE, INK, 0.9)


def _bigger_shot(pic, cx, cy, r):
    """A small shot followed by a big one: projectiles grow."""
    pic.outlined(circle(cx - r * 0.62, cy + r * 0.45, r * 0.25), rgb('#FFD23F'), INK, 1.0)
    pic.add(stroke([(cx - r * 1.0, cy + r * 0.2), (cx - r * 0.1, cy - r * 0.1)], r * 0.12), with_alpha(WHITE, 0.7))
    pic.outlined(circle(cx + r * 0.3, cy - r * 0.25, r * 0.6), radial(WHITE, rgb('#FFB02E'), cx + r * 0.15, cy - r * 0.4, r * 0.6), INK, 1.3)


def _deep_focus(pic, cx, cy, r):
    hourglass(pic, cx - r * 0.15, cy + r * 0.1, r * 0.85, rgb('#FFD86A'))
    stars(pic, cx + r * 0.6, cy - r * 0.6, r * 0.45)


# The option cards' icons, one per card kind and drawn after its text (numbers from 41, apart from the
# buff and skill icons).
OPTION_GLYPHS = {41: (_blade, '#6A1F1F'), 42: (_quick_blade, '#6A3A1F'), 43: (target, '#5A4A10'), 44: (heart, '#5A1F3A'),
                 45: (chevrons, '#1F4A3A'), 46: (_wider, '#4A2A1F'), 47: (_bigger_shot, '#3A2A5A'), 48: (hourglass, '#1F3A6A'),
                 49: (_deep_focus, '#2A1F5A'), 50: (flame, '#8A2A1A')}


def status_icon(pic, number):
    draw, backdrop = OPTION_GLYPHS.get(number) or STATUS_GLYPHS[(number - 1) % len(STATUS_GLYPHS)]
    back = rgb(backdrop)
    pic.outlined(box(3, 3, 61, 61, 12), vertical(lighter(back, 0.3), back, 3, 61), INK, 2.5)
    draw(pic, 32, 33, 18)


def rune_stone(pic, kind, colour=rgb('#7F8FA6')):
    pic.outlined(regular(32, 32, 22, 6, 0.52), vertical(lighter(colour, 0.4), darker(colour, 0.2), 10, 54), INK, 2)
    pic.add(regular(32, 32, 16, 6, 0.52), with_alpha(darker(colour, 0.45), 0.6))
    draw = {'Attack': None, 'Crit': burst, 'Hp': heart, 'Speed': chevrons}.get(kind, target)
    if draw is None:
        sword(pic, rgb('#9FF0FF'), 0.6, 32, 32)
    else:
        draw(pic, 32, 32, 10)


def compass(pic):
    pic.outlined(circle(32, 32, 20), radial(rgb('#FFF6DA'), rgb('#E8D7A8'), 32, 28, 22), INK, 1.5)
    pic.add(ring(32, 32, 20, 3.5), GOLD)
    pic.add(polygon([(32, 15), (36, 32), (28, 32)]), rgb('#D9493C'))
    pic.add(polygon([(32, 49), (36, 32), (28, 32)]), rgb('#3B4A66'))
    pic.add(circle(32, 32, 2.5), GOLD)


def crown(pic, cx=32, cy=34, s=1.0, colour=GOLD):
    pic.outlined(polygon([(cx - 20 * s, cy + 10 * s), (cx - 22 * s, cy - 10 * s), (cx - 10 * s, cy), (cx, cy - 16 * s),
                          (cx + 10 * s, cy), (cx + 22 * s, cy - 10 * s), (cx + 20 * s, cy + 10 * s)]),
                 vertical(lighter(colour, 0.5), colour, cy - 16 * s, cy + 10 * s), INK, 1.6)
    for x, c in ((-10, '#D9493C'), (0, '#4C86D8'), (10, '#5DB35A')):
        pic.add(circle(cx + x * s, cy + 5 * s, 2.6 * s), rgb(c))


def lantern(pic):
    pic.add(circle(32, 36, 18), radial(with_alpha(rgb('#FFE27A'), 0.7), with_alpha(rgb('#FFE27A'), 0.0), 32, 36, 18))
    pic.add(ring(32, 12, 5, 2), rgb('#5A4A3A'))
    pic.outlined(box(22, 16, 42, 20, 1.5), rgb('#6A5A4A'), INK, 1.2)
    pic.outlined(box(22, 20, 42, 46, 5), vertical(rgb('#FFF4B0'), rgb('#F5A623'), 20, 46), INK, 1.6)
    pic.add(ellipse(32, 36, 4, 6), WHITE)
    pic.outlined(box(20, 46, 44, 51, 1.5), rgb('#6A5A4A'), INK, 1.2)


def chest(pic, colour, cx=32, cy=34, s=1.0, ribbon=None, emblem=None):
    """A treasure chest in the given wood colour with gold bands; `emblem` draws on its lock plate."""
    left, right, top, mid, bottom = cx - 22 * s, cx + 22 * s, cy - 16 * s, cy - 2 * s, cy + 18 * s
    pic.outlined(box(left, mid, right, bottom, 3 * s), vertical(colour, darker(colour, 0.35), mid, bottom), INK, 1.6)
    pic.outlined(box(left, top, right, mid + 2 * s, 8 * s) & box(left - 2, top - 2, right + 2, mid + 2 * s),
                 vertical(lighter(colour, 0.35), colour, top, mid), INK, 1.6)
    for x in (left + 7 * s, right - 7 * s):
        pic.add(box(x - 2.5 * s, top + 1, x + 2.5 * s, bottom - 1), ribbon or GOLD)
    pic.outlined(box(cx - 6 * s, mid - 5 * s, cx + 6 * s, mid + 8 * s, 2 * s), GOLD, INK, 1.2)
    if emblem:
        emblem(pic, cx, mid + 1.5 * s, 4 * s)
    else:
        pic.add(circle(cx, mid + 1 * s, 1.6 * s), INK)


def coin_at(pic, cx, cy, r, colour=GOLD):
    pic.outlined(circle(cx, cy, r), vertical(lighter(colour, 0.5), darker(colour, 0.15), cy - r, cy + r), darker(colour, 0.6), 1.3)
    pic.add(ring(cx, cy, r * 0.62, r * 0.14), darker(colour, 0.25))
    pic.shine(cx - r * 0.3, cy - r * 0.35, r * 0.3, r * 0.2, 0.5)


def gem_at(pic, cx, cy, r, colour=rgb('#4FB4E8')):
    pic.outlined(polygon([(cx - r * 0.55, cy - r * 0.7), (cx + r * 0.55, cy - r * 0.7), (cx + r, cy - r * 0.15), (cx, cy + r),
                          (cx - r, cy - r * 0.15)]), vertical(lighter(colour, 0.6), darker(colour, 0.3), cy - r, cy + r), INK, 1.2)
    pic.add(polygon([(cx - r * 0.55, cy - r * 0.7), (cx + r * 0.55, cy - r * 0.7), (cx + r * 0.3, cy - r * 0.15),
                     (cx - r * 0.3, cy - r * 0.15)]), with_alpha(WHITE, 0.4))


def bolt_at(pic, cx, cy, r, colour=rgb('#8BE37A')):
    coin_at(pic, cx, cy, r, colour)
    s = r / 14
    pic.add(polygon([(cx + 2 * s, cy - 10 * s), (cx - 6 * s, cy + 2 * s), (cx - 1 * s, cy + 2 * s), (cx - 3 * s, cy + 10 * s),
                     (cx + 6 * s, cy - 2 * s), (cx + 1 * s, cy - 2 * s)]), rgb('#FFFDF0'))


def scroll(pic, colour, mark):
    pic.outlined(box(14, 14, 50, 50, 2), vertical(rgb('#FFF3D6'), rgb('#E8CFA0'), 14, 50), INK, 1.6)
    for y in (14, 50):
        pic.outlined(box(10, y - 4, 54, y + 4, 4), colour, INK, 1.4)
    mark(pic)


def key(pic, colour):
    pic.outlined(ring(22, 24, 9, 5), colour, INK, 1.4)
    pic.outlined(stroke([(29, 31), (48, 50)], 5), colour, INK, 1.4)
    pic.outlined(stroke([(42, 44), (48, 38)], 4), colour, INK, 1.2)
    pic.outlined(stroke([(46, 48), (52, 42)], 4), colour, INK, 1.2)


def ticket(pic, colour, number):
    shape = box(6, 16, 58, 48, 4) - circle(6, 32, 6) - circle(58, 32, 6)
    pic.outlined(shape, vertical(lighter(colour, 0.35), colour, 16, 48), INK, 1.6)
    pic.add(stroke([(20, 20), (20, 44)], 1.2), with_alpha(WHITE, 0.6))
    for i in range(max(number, 1)):
        x = 38 + (i - (max(number, 1) - 1) / 2) * 6
        pic.outlined(star(x, 32, 3.4, 1.5), GOLD, INK, 0.8)


def soul(pic, colour):
    pic.add(circle(32, 36, 24), radial(with_alpha(lighter(colour, 0.5), 0.7), with_alpha(colour, 0.0), 32, 36, 24))
    flame(pic, 32, 34, 18, colour)
    for x in (28, 36):
        pic.add(ellipse(x, 38, 1.6, 2.4), INK)


def soul_stone(pic, colour=rgb('#9A55D6')):
    pic.outlined(polygon([(32, 8), (46, 24), (40, 56), (24, 56), (18, 24)]), vertical(lighter(colour, 0.6), darker(colour, 0.3), 8, 56),
                 INK, 1.8)
    pic.add(polygon([(32, 8), (38, 24), (32, 56), (26, 24)]), with_alpha(WHITE, 0.25))
    pic.add(star(44, 14, 5, 1.6, 4), WHITE)


def mystery(pic, colour, mark):
    """A round sack-like orb of the box's colour with the kind of its contents on it and sparkles."""
    pic.add(circle(32, 34, 26), radial(with_alpha(lighter(colour, 0.6), 0.8), with_alpha(colour, 0.0), 32, 34, 26))
    pic.outlined(circle(32, 36, 19), vertical(lighter(colour, 0.4), darker(colour, 0.3), 17, 55), INK, 1.8)
    pic.outlined(polygon([(24, 14), (40, 14), (36, 20), (28, 20)]), GOLD, INK, 1.4)
    mark(pic, 32, 37, 10)
    for cx, cy in ((12, 14), (54, 20)):
        pic.add(star(cx, cy, 5, 1.5, 4), rgb('#FFF4B0'))


def steps(pic, cx, cy, r, colour=rgb('#7FD8FF')):
    """Three rising steps with an arrow over the highest: points climbing to rewards."""
    width = r * 0.62
    for i in range(3):
        left = cx - r + i * (width + r * 0.07)
        top = cy + r - (i + 1) * r * 0.62
        pic.outlined(box(left, top, left + width, cy + r, 1.2), vertical(lighter(colour, 0.35 + 0.1 * i), colour, top, cy + r), INK, 1.2)
    pic.outlined(polygon([(cx + r * 0.72, cy - r * 1.05), (cx + r * 1.05, cy - r * 0.62), (cx + r * 0.86, cy - r * 0.62),
                          (cx + r * 0.86, cy - r * 0.3), (cx + r * 0.58, cy - r * 0.3), (cx + r * 0.58, cy - r * 0.62),
                          (cx + r * 0.39, cy - r * 0.62)]), GOLD, INK, 1.0)
