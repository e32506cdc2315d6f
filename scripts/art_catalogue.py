"""Picks the drawing and size of each sprite of the atlases from its name (and, for characters and
stages, from the design data), so every sprite the catalogue can name is a picture."""
import json
import os
import re

import art_figures as figures
import art_icons as icons
import art_scenes as scenes
from art_shapes import (Inset, Picture, box, circle, ellipse, lighter, polygon, radial, regular, rgb, star, vertical,
                        with_alpha)

# Sprite sizes in pixels; drawings are made in 64-unit squares (128 x 64 or 170 x 64 for wide ones).
ICON, STAT, STATUS, ACTOR, WIDE, BANNER, PRODUCT = 64, 48, 48, 96, (192, 96), (256, 96), 96
# Battle grounds: 16 pixels to a world unit over the 10 x 15 units the battle shows (drawn in a 100 x 150 box).
BATTLE_GROUND = (160, 240)

KIND_COLOURS = {'parts': '#4C86D8', 'rune': '#9A55D6', 'relic': '#E2A93A', 'character': '#D9493C', 'growth': '#5DB35A',
                'supply': '#E8A23A', 'amplify': '#D9493C', 'exchange': '#3FA7A0', 'soul': '#B45CFF', 'raid': '#C0392B',
                'undefined': '#5A6A8A', 'challenge': '#D9493C', 'dungeon': '#6A5A9A', 'sanctuary': '#E9D98A'}
WOOD = rgb('#9A5A2A')


class Design:
    """The few design facts the drawings follow: character colours and roles, monster kinds, stage kinds."""

    def __init__(self, content):
        self.characters = {}
        for row in _rows(content, 'data', 'CharacterInfo.asset'):
            glow = row.get('BackGlowColor') or {}
            colour = (glow.get('r', 150) / 255, glow.get('g', 150) / 255, glow.get('b', 150) / 255, 1.0)
            self.characters[row['Id']] = (colour, (row.get('Characteristics') or ['control'])[0])
        self.monsters = {row['Id']: (row.get('Type', ''), row.get('Grade', 'Common'))
                         for row in _rows(content, 'data', 'MonsterInfo.asset')}
        self.stages = {row['Id'].lower(): (row.get('MapUI') or {}).get('MapType', 'Normal')
                       for row in _rows(content, 'excel', 'MapDetailInfo.json')}
        # The stack-point events, whose icon is a climb of steps rather than a medal.
        self.stack_point_events = {row['Id'].lower() for row in _rows(content, 'excel', 'EventInfo.json') if row.get('Type') == 'StackPoint'}
        self.battle_maps = {row['Id']: ([(t['x'], t['y']) for t in row.get('Tiles', [])], row.get('TileMoveType') != 'Reverse')
                            for row in _rows(content, 'data', 'MapInfo.asset')}

    def character(self, character_id):
        return self.characters.get(character_id, ((0.6, 0.6, 0.65, 1.0), 'control'))


def _rows(content, folder, name):
    path = os.path.join(content, folder, name)
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as table:
        data = json.load(table)
    return [row for row in (data['Datas'] if isinstance(data, dict) else data) if row]


def kind_colour(name):
    lower = name.lower()
    return rgb(next((c for k, c in KIND_COLOURS.items() if k in lower), '#5A6A8A'))


def _drawing(atlas, name, design):
    """(width, height, scale, draw) for the sprite, draw(picture) painting it."""
    if atlas == 'ActorAtlas':
        match = re.fullmatch(r'character_(.+?)(_Rank(\d))?', name)
        if match:
            colour, role = design.character(match.group(1))
            return ACTOR, ACTOR, ACTOR / 64, lambda p: figures.figure(p, colour, role, int(match.group(3) or 0))
        monster = name[len('mons_'):]
        return ACTOR, ACTOR, ACTOR / 64, lambda p: figures.creature(p, monster, design.monsters.get(monster, ('',))[0])
    if atlas == 'InGameAtlas':
        return ICON, ICON, 1.0, lambda p: _in_game(p, name, design)
    if atlas == 'CommonIconAtlas':
        return STATUS, STATUS, STATUS / 64, lambda p: icons.status_icon(p, int(name.split('_')[1]))
    if atlas == 'MapAtlas':
        if name.startswith('battle_map_'):
            map_id = name[len('battle_'):]
            tiles, looping = design.battle_maps.get(map_id, ([], True))
            return (BATTLE_GROUND[0], BATTLE_GROUND[1], BATTLE_GROUND[1] / 150,
                    lambda p: scenes.battle_ground(p, map_id, tiles, looping))
        if name.startswith(('mapgroup_bg_', 'bg_map_', 'map_title_')):
            return WIDE[0], WIDE[1], WIDE[1] / 64, lambda p: scenes.landscape(p, scenes.region_of(name), name)
        return ICON, ICON, 1.0, lambda p: scenes.stage_tile(p, name, design.stages.get(name, 'Normal'))
    if atlas == 'ShopAtlas':
        if name.startswith('Summon_bg_'):
            return WIDE[0], WIDE[1], WIDE[1] / 64, lambda p: scenes.summon_backdrop(p, kind_colour(name))
        if name.startswith('product_banner_'):
            return BANNER[0], BANNER[1], BANNER[1] / 64, lambda p: scenes.banner(p, _package_colour(name))
        return PRODUCT, PRODUCT, PRODUCT / 64, lambda p: _product(p, name, design)
    if name.startswith('stat_'):
        return STAT, STAT, STAT / 64, lambda p: icons.stat_icon(p, name[len('stat_'):])
    return ICON, ICON, 1.0, lambda p: _common(p, name, design)


def _package_colour(name):
    return rgb('#D9493C') if 'Monthly' in name else rgb('#4C86D8') if 'Weekly' in name else rgb('#5DB35A')


def _in_game(p, name, design):
    if name.endswith('_Icon'):
        monster = name[:-len('_Icon')]
        kind, grade = design.monsters.get(monster, ('', 'Common'))
        figures.creature_badge(p, monster, kind, icons.grade_colour(grade))
    elif name.startswith('WaveIconType_'):
        kind = name[len('WaveIconType_'):]
        colours = {'boss': '#8A1F1F', 'gold': '#8A6A1F', 'jewel': '#1F4F8A', 'named': '#5A1F8A'}
        back = rgb(colours.get(kind, '#2F4A3A'))
        p.outlined(circle(32, 32, 28), radial(lighter(back, 0.4), back, 32, 24, 30), icons.INK, 3)
        if kind == 'boss':
            icons.skull(p, 32, 34, 16)
        elif kind == 'gold':
            icons.coin_at(p, 32, 32, 16)
        elif kind == 'jewel':
            icons.gem_at(p, 32, 32, 17)
        elif kind == 'named':
            icons.crown(p, 32, 36, 0.8)
        else:
            icons.sword(p, icons.STEEL, 0.8)
    else:
        number = int(name.split('_')[1])
        icons.grade_frame(p, ['Common', 'UnCommon', 'Rare', 'Epic', 'Unique', 'Legend'][(number - 1) % 6])
        spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
                 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
        p.outlined(box(14, 14, 50, 50, 7), icons.WHITE, icons.INK, 1.6)
        for dx, dy in spots[(number - 1) % 6 + 1]:
            p.add(circle(32 + dx * 10, 32 + dy * 10, 4), icons.INK)


SCROLL_MARKS = {
    'amply': lambda p: icons.arrow_up(p, 32, 32, 12, rgb('#D9493C')),
    'Rune': lambda p: icons.rune_stone(Inset(p, 0.55, 14.4, 14.4), 'Crit'),
    'Relic': lambda p: icons.crown(p, 32, 34, 0.6),
}


def _common(p, name, design):
    grade = re.search(r'_(Common|UnCommon|Rare|Epic|Unique|Legend)$', name)
    if name.startswith('Eq_Parts_'):
        slot = name.split('_')[2]
        icons.grade_frame(p, grade.group(1) if grade else 'Common')
        icons.SLOTS.get(slot, icons.sword)(Inset(p, 0.8, 6.4, 6.4))
        if '_S1_' in name:
            icons.gem_at(p, 51, 13, 6, rgb('#E8455A'))
    elif name.startswith('Eq_Rune_'):
        icons.grade_frame(p, grade.group(1) if grade else 'Common')
        icons.rune_stone(Inset(p, 0.85, 4.8, 4.8), name.split('_')[2])
    elif name.startswith('Eq_Relic_'):
        icons.grade_frame(p, 'Unique')
        draw = {'Compass': icons.compass, 'Crown': icons.crown, 'Lantern': icons.lantern}.get(name.split('_')[2], icons.compass)
        draw(p)
    elif name.startswith('IconParts_'):
        slot = icons.SLOTS.get(name[len('IconParts_'):], icons.sword)
        p.add(box(2, 2, 62, 62, 10), with_alpha(rgb('#2A3040'), 0.55))
        slot(Inset(p, 0.8, 6.4, 6.4))
    elif name.startswith('icon_event_achievementstack_'):
        # The boss hunt's medal: a pale skull on dark iron.
        icons.coin_at(p, 32, 33, 26, rgb('#5B6676'))
        icons.skull(p, 32, 32, 14)
    elif name.startswith('icon_event_') and name[len('icon_event_'):] in design.stack_point_events:
        # A stack-point event: steps climbing on a deep blue coin.
        icons.coin_at(p, 32, 33, 26, rgb('#2F4F8F'))
        icons.steps(Inset(p, 0.9, 3.2, 4.0), 32, 33, 16)
    elif name.startswith('icon_event_'):
        # The medal an achievement event counts its points in.
        icons.coin_at(p, 32, 33, 26, rgb('#F5C242'))
        icons.lantern(Inset(p, 0.62, 12.2, 11.5))
    elif name.startswith('icon_grade_'):
        _grade_mark(p, name[len('icon_grade_'):])
    elif name.startswith('grade_bg_'):
        parts = name[len('grade_bg_'):].split('_')
        icons.grade_frame(p, parts[0], int(parts[1]) if len(parts) > 1 else 0)
    elif name.startswith('character_') and name.endswith('_ui'):
        colour, role = design.character(name[len('character_'):-len('_ui')])
        figures.bust(p, colour, role)
    elif name.startswith('box_icon_'):
        icons.mystery(p, kind_colour(name), _kind_mark(name))
    elif name.startswith('box_'):
        icons.chest(p, WOOD, ribbon=kind_colour(name), emblem=_kind_mark(name))
    elif name.startswith('maptype_'):
        _map_badge(p, name[len('maptype_'):])
    elif name.startswith('mat_sc_'):
        kind = name[len('mat_sc_'):]
        mark = SCROLL_MARKS['amply'] if kind.startswith('amply') else SCROLL_MARKS.get(kind)
        if mark is None:
            mark = lambda q: icons.SLOTS.get(kind, icons.sword)(Inset(q, 0.5, 16, 16))
        icons.scroll(p, kind_colour(name) if 'amply' in name else rgb('#A86B3C'), mark)
    elif name.startswith('mat_key_'):
        icons.key(p, rgb('#F5C242') if 'parts' in name else rgb('#C77DFF'))
    elif name.startswith('mat_tk_'):
        number = re.search(r'_(\d+)$', name)
        icons.ticket(p, kind_colour(name), int(number.group(1)) if number else 1)
    elif name.startswith('mat_soul_'):
        icons.soul(p, design.character(name[len('mat_soul_'):])[0])
    elif name.startswith('mat_coin_'):
        colour = {'exchange': '#3FA7A0', 'raid': '#D9493C', 'soul': '#B45CFF'}.get(name.split('_')[2], '#F5C242')
        icons.coin_at(p, 32, 32, 24, rgb(colour))
        p.add(star(32, 32, 9, 4, 5), icons.WHITE)
    elif 'SoulStone' in name:
        icons.soul_stone(p)
    elif name == 'icon_accountexp':
        p.outlined(circle(32, 32, 26), vertical(rgb('#8FD3F5'), rgb('#2E86C9'), 6, 58), icons.INK, 2)
        icons.arrow_up(p, 32, 32, 15, rgb('#FFE27A'))
    elif name == 'icon_characterpiece':
        icons.soul_stone(p, rgb('#E8455A'))
    elif name == 'icon_seasonpoint':
        p.outlined(polygon([(20, 8), (44, 8), (44, 44), (32, 56), (20, 44)]), vertical(rgb('#FF8A6A'), rgb('#C0392B'), 8, 56),
                   icons.INK, 1.8)
        p.outlined(star(32, 28, 10, 4.5), icons.GOLD, icons.INK, 1.2)
    else:
        icons.mystery(p, kind_colour(name), _kind_mark(name))


GRADE_FAMILIES = {family.lower(): family for family in ('Common', 'UnCommon', 'Rare', 'Epic', 'Unique', 'Legend')}


def _grade_mark(p, family):
    """A gem in the grade family's colour: the mark of a sub-stat row that grade opens."""
    icons.gem_at(p, 32, 32, 26, icons.grade_colour(GRADE_FAMILIES.get(family, 'Common')))


def _kind_mark(name):
    lower = name.lower()
    if 'character' in lower:
        return lambda p, cx, cy, r: p.add(circle(cx, cy - r * 0.35, r * 0.4) | ellipse(cx, cy + r * 0.6, r * 0.7, r * 0.45),
                                          icons.WHITE)
    if 'growth' in lower:
        return icons.arrow_up
    if 'rune' in lower:
        return icons.burst
    if 'relic' in lower:
        return lambda p, cx, cy, r: icons.crown(p, cx, cy + r * 0.1, r / 22)
    if 'supply' in lower or 'daily' in lower:
        return icons.plus
    return lambda p, cx, cy, r: icons.sword(p, icons.STEEL, r / 20, cx, cy)


def _map_badge(p, kind):
    back = {'boss': '#8A1F1F', 'parts': '#1F4F8A', 'rune': '#5A1F8A', 'soul': '#3A1F5A'}.get(kind, '#2F6A3A')
    colour = rgb(back)
    p.outlined(regular(32, 32, 28, 6, 0.52), vertical(lighter(colour, 0.4), colour, 4, 60), icons.INK, 2)
    if kind == 'boss':
        icons.skull(p, 32, 34, 15)
    elif kind == 'parts':
        icons.sword(p, icons.STEEL, 0.8)
    elif kind == 'rune':
        icons.rune_stone(Inset(p, 0.6, 12.8, 12.8), 'Crit')
    elif kind == 'soul':
        icons.flame(p, 32, 32, 15, rgb('#B45CFF'))
    else:
        p.outlined(box(26, 14, 29, 50), rgb('#6A4A2A'), icons.INK, 1)
        p.outlined(polygon([(29, 14), (46, 21), (29, 28)]), rgb('#E8573A'), icons.INK, 1)


def _product(p, name, design):
    kind = name[len('Product_'):]
    if kind.startswith('Box_'):
        colour = kind_colour(kind)
        if kind.endswith('_10'):
            icons.chest(p, WOOD, 26, 26, 0.6, colour, _kind_mark(kind))
            icons.chest(p, WOOD, 38, 40, 0.75, colour, _kind_mark(kind))
        else:
            icons.chest(p, WOOD, ribbon=colour, emblem=_kind_mark(kind))
    elif kind == 'Free_Daily':
        p.outlined(box(12, 26, 52, 56, 3), vertical(rgb('#FF8A6A'), rgb('#D9493C'), 26, 56), icons.INK, 1.8)
        p.outlined(box(9, 18, 55, 28, 2), rgb('#FF8A6A'), icons.INK, 1.8)
        p.add(box(29, 18, 35, 56), icons.GOLD)
        for side in (-1, 1):
            p.outlined(ellipse(32 + side * 7, 13, 7, 4.5), icons.GOLD, icons.INK, 1.2)
    elif kind == 'Ads_Jewel':
        for cx, cy, r in ((22, 44, 11), (42, 44, 11), (32, 30, 13)):
            icons.gem_at(p, cx, cy, r)
    elif kind == 'Gold_Pack':
        for cx, cy in ((20, 48), (34, 50), (46, 46), (26, 38), (40, 36), (32, 24)):
            icons.coin_at(p, cx, cy, 10)
    elif kind == 'Stamina_Pack':
        for cx, cy in ((22, 42), (42, 42), (32, 26)):
            icons.bolt_at(p, cx, cy, 13)
    elif kind.startswith('Exchange_'):
        mark = SCROLL_MARKS['amply'] if 'Amplify' in kind else SCROLL_MARKS['Rune']
        icons.scroll(p, kind_colour(kind), mark)
    elif kind.startswith('Soul_'):
        icons.soul(p, design.character(kind[len('Soul_'):])[0])
    elif kind.startswith('Raid_'):
        p.outlined(ellipse(32, 48, 24, 9), vertical(rgb('#D9493C'), rgb('#7A1F1F'), 39, 57), icons.INK, 1.6)
        icons.crown(p, 32, 32, 0.9)
    else:
        icons.chest(p, WOOD, ribbon=_package_colour(kind), emblem=lambda q, cx, cy, r: icons.gem_at(q, cx, cy, r))
        icons.coin_at(p, 12, 52, 8)
        icons.gem_at(p, 52, 52, 8, rgb('#E8455A'))


def sprite_art(atlas, name, design):
    """(width, height, rows of RGBA byte tuples) for the named sprite of the atlas."""
    width, height, scale, draw = _drawing(atlas, name, design)
    picture = Picture(width, height, scale)
    draw(picture)
    return width, height, picture.rows()
