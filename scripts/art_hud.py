"""The battle screen's own sprites, drawn from simple shapes: the party card's panel and hp bar, the
round skill and stop-move buttons with their frames, the toggle emblems (automatic skills, automatic
booster, speed, exit), the kill counter's plate and the buff caption's up and down arrows."""
import math

from sprite_drawing import bolt_disc, framed_panel, hex_colour, outlined_disc, polygon_inside, ring_frame, segment_distance

INK = hex_colour("#141A28")
CREAM = hex_colour("#FFF6DA")


def _on_disc(size, top, bottom, mark):
    """An outlined disc carrying the mark (a function of x, y telling whether a point is on it)."""
    body = outlined_disc(size, hex_colour(top), hex_colour(bottom), INK, size * 0.07)

    def shade(x, y):
        colour = body(x, y)
        if colour is None:
            return None
        return CREAM if mark(x, y) else colour
    return shade


def _pause(size):
    """Two upright bars: hold in place."""
    def mark(x, y):
        inside_y = size * 0.3 <= y <= size * 0.7
        return inside_y and (size * 0.33 <= x <= size * 0.44 or size * 0.56 <= x <= size * 0.67)
    return mark


def _loop_arrows(size):
    """A broken ring with an arrow head at each break: repeat on its own."""
    centre, radius, width = size / 2, size * 0.24, size * 0.08

    def mark(x, y):
        angle = math.degrees(math.atan2(y - centre, x - centre)) % 180
        on_ring = abs(math.hypot(x - centre, y - centre) - radius) <= width / 2 and not 60 <= angle <= 90
        heads = [[(centre + radius - width * 1.6, centre - width * 0.2), (centre + radius + width * 1.6, centre - width * 0.2),
                  (centre + radius, centre + width * 1.6)],
                 [(centre - radius - width * 1.6, centre + width * 0.2), (centre - radius + width * 1.6, centre + width * 0.2),
                  (centre - radius, centre - width * 1.6)]]
        return on_ring or any(polygon_inside(head, x, y) for head in heads)
    return mark


def _double_chevron(size):
    """Two chevrons pointing right: faster."""
    def mark(x, y):
        near = size
        for tip in (size * 0.52, size * 0.72):
            back = tip - size * 0.2
            near = min(near, segment_distance(x, y, (back, size * 0.3), (tip, size / 2)),
                       segment_distance(x, y, (tip, size / 2), (back, size * 0.7)))
        return near <= size * 0.05
    return mark


def _door(size):
    """An open door frame with an arrow leaving it: leave the battle."""
    def mark(x, y):
        frame = (abs(x - size * 0.3) <= size * 0.04 and size * 0.28 <= y <= size * 0.72) or \
                (abs(y - size * 0.28) <= size * 0.04 and size * 0.3 <= x <= size * 0.5) or \
                (abs(y - size * 0.72) <= size * 0.04 and size * 0.3 <= x <= size * 0.5)
        shaft = segment_distance(x, y, (size * 0.42, size / 2), (size * 0.66, size / 2)) <= size * 0.045
        head = polygon_inside([(size * 0.62, size * 0.38), (size * 0.78, size / 2), (size * 0.62, size * 0.62)], x, y)
        return frame or shaft or head
    return mark


def _totem(size):
    """A standing stone with a notch: place a totem."""
    def mark(x, y):
        stone = polygon_inside([(size * 0.38, size * 0.74), (size * 0.42, size * 0.3), (size * 0.5, size * 0.22),
                                (size * 0.58, size * 0.3), (size * 0.62, size * 0.74)], x, y)
        notch = abs(y - size * 0.46) <= size * 0.03 and size * 0.42 <= x <= size * 0.58
        return stone and not notch
    return mark


def _buff_arrow(size, pointing_up, top, bottom):
    """A block arrow with a dark rim, shaded from top to bottom: a buff that raises (up) or lowers (down)."""
    def outline(inset):
        head_base, shaft = size * 0.5, size * 0.2
        points = [(size * 0.5, size * 0.06), (size * 0.94, head_base), (size * 0.5 + shaft, head_base),
                  (size * 0.5 + shaft, size * 0.94), (size * 0.5 - shaft, size * 0.94), (size * 0.5 - shaft, head_base),
                  (size * 0.06, head_base)]
        centre = size / 2
        shrunk = [(centre + (x - centre) * (1 - inset), centre + (y - centre) * (1 - inset)) for x, y in points]
        return shrunk if pointing_up else [(x, size - y) for x, y in shrunk]
    rim, body = outline(0), outline(0.24)
    top_colour, bottom_colour = hex_colour(top), hex_colour(bottom)

    def shade(x, y):
        if polygon_inside(body, x, y):
            t = y / size
            return tuple(a + (b - a) * t for a, b in zip(top_colour, bottom_colour))
        return INK if polygon_inside(rim, x, y) else None
    return shade


def _counter_plate(width, height):
    return framed_panel(width, height, height * 0.45, 4, hex_colour("#3A2A1A", 0.85), hex_colour("#1C130B", 0.85), hex_colour("#F0B848"))


HUD_SPRITES = {
    "hud_card": (96, 96, [26, 26, 26, 26],
                 framed_panel(96, 96, 22, 4, hex_colour("#2C3A5C"), hex_colour("#182238"), hex_colour("#8FA6D6"))),
    "hud_bar": (32, 16, [7, 7, 7, 7], framed_panel(32, 16, 7, 0, (1.0, 1.0, 1.0, 1.0), (1.0, 1.0, 1.0, 1.0), (1.0, 1.0, 1.0, 1.0))),
    "hud_skill_ring": (64, 64, None, ring_frame(64, 64, 31, 5, hex_colour("#DCE6FF"))),
    "hud_ult_ring": (64, 64, None, ring_frame(64, 64, 31, 7, hex_colour("#FFC93C"))),
    "hud_disc": (64, 64, None, outlined_disc(64, hex_colour("#FFFFFF"), hex_colour("#FFFFFF"), hex_colour("#FFFFFF"), 0)),
    "hud_stop": (64, 64, None, _on_disc(64, "#6FB7FF", "#2F5FB0", _pause(64))),
    "hud_auto": (64, 64, None, _on_disc(64, "#9BE07A", "#3E8E3A", _loop_arrows(64))),
    "hud_speed": (64, 64, None, _on_disc(64, "#FFD978", "#D08A1E", _double_chevron(64))),
    "hud_exit": (64, 64, None, _on_disc(64, "#F08A7A", "#B0382C", _door(64))),
    "hud_totem": (64, 64, None, _on_disc(64, "#C9A7F0", "#6E48A8", _totem(64))),
    "hud_booster": (64, 64, None, bolt_disc(64)),
    "hud_plate": (96, 48, [22, 22, 22, 22], _counter_plate(96, 48)),
    "hud_buff_up": (32, 32, None, _buff_arrow(32, True, "#B8FF6A", "#3FA83A")),
    "hud_buff_down": (32, 32, None, _buff_arrow(32, False, "#FF9A8A", "#C23A3A")),
}
