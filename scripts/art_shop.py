"""The shop popup's frames: the panel behind a block of product cells, the ribbon of its title, the
glowing focus ring of the view tabs, the focus bar of the category tabs and the sale burst of the
package cells. Drawn from rounded boxes, rings and a star polygon."""
import math

from sprite_drawing import framed_panel, hex_colour, mix, polygon_inside, rounded_box_distance


def _ribbon(width, height):
    """A crimson banner with a gold rim and a thin light line inside, lighter at the top."""
    body = framed_panel(width, height, 14, 3, hex_colour("#D8454A"), hex_colour("#8C1F2A"), hex_colour("#F4C55A"))

    def shade(x, y):
        colour = body(x, y)
        if colour is None:
            return None
        if abs(rounded_box_distance(x, y, width, height, 14) + 7) < 1:
            return mix(colour, hex_colour("#FFE7B0"), 0.6)
        return colour
    return shade


def _focus_ring(size):
    """A gold ring with a soft glow on both sides: the mark behind the selected view tab."""
    def shade(x, y):
        distance = rounded_box_distance(x, y, size, size, 30)
        band = abs(distance + 10)
        if band <= 3:
            return hex_colour("#FFE08A")
        glow = 1 - (band - 3) / 9
        if glow <= 0:
            return None
        return hex_colour("#FFC94A", 0.8 * glow * glow)
    return shade


def _burst(size, points, fill_top, fill_bottom, edge, mark):
    """A many-pointed burst with a small white star in the middle."""
    centre = size / 2
    outer, inner = centre - 2, (centre - 2) * 0.78
    burst = [(centre + (outer if i % 2 == 0 else inner) * math.cos(-math.pi / 2 + i * math.pi / points),
              centre + (outer if i % 2 == 0 else inner) * math.sin(-math.pi / 2 + i * math.pi / points)) for i in range(points * 2)]
    body = [(centre + (x - centre) * 0.86, centre + (y - centre) * 0.86) for x, y in burst]
    star = [(centre + (size * 0.2 if i % 2 == 0 else size * 0.09) * math.cos(-math.pi / 2 + i * math.pi / 5),
             centre + (size * 0.2 if i % 2 == 0 else size * 0.09) * math.sin(-math.pi / 2 + i * math.pi / 5)) for i in range(10)]

    def shade(x, y):
        if not polygon_inside(burst, x, y):
            return None
        if not polygon_inside(body, x, y):
            return edge
        return mark if polygon_inside(star, x, y) else mix(fill_top, fill_bottom, y / size)
    return shade


# name: (width, height, border [left, bottom, right, top] or None, shade)
SHOP_SPRITES = {
    "shop_panel": (96, 96, [30, 30, 30, 30],
                   framed_panel(96, 96, 24, 4, hex_colour("#2F5D6B"), hex_colour("#1B3440"), hex_colour("#E9C46A"))),
    "shop_ribbon": (96, 48, [24, 20, 24, 20], _ribbon(96, 48)),
    "shop_focus": (96, 96, [40, 40, 40, 40], _focus_ring(96)),
    "shop_focus_bar": (48, 16, [8, 7, 8, 7], framed_panel(48, 16, 7, 2, hex_colour("#FFE9A8"), hex_colour("#F0A830"), hex_colour("#8A5A12"))),
    "shop_sale_tag": (96, 96, None, _burst(96, 12, hex_colour("#FF7A59"), hex_colour("#D62F3A"), hex_colour("#FFFFFF"), hex_colour("#FFFFFF"))),
}
