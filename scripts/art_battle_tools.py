"""The battle screen's drop strip (a dark glass shelf with a gold rim that the dropped goods collect
on) and the debug tool's toggle (a gear on a violet disc). Drawn from rounded boxes, discs and
polygons."""
import math

from sprite_drawing import framed_panel, hex_colour, mix, polygon_inside


def _gear_toggle(size):
    """A violet disc with a light rim and a pale eight-toothed gear with a hole in the middle."""
    centre = size / 2
    teeth = 8
    outer, inner, hole = size * 0.34, size * 0.25, size * 0.1
    tooth = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4)
        radius = outer if i % 4 in (1, 2) else inner
        tooth.append((centre + radius * math.cos(angle), centre + radius * math.sin(angle)))

    def shade(x, y):
        distance = math.hypot(x - centre, y - centre)
        if distance > centre - 1:
            return None
        if distance > centre - 4:
            return hex_colour("#E6D9FF")
        if polygon_inside(tooth, x, y) and distance > hole:
            return hex_colour("#F4F0FF")
        return mix(hex_colour("#7B52C9"), hex_colour("#3E2477"), y / size)
    return shade


BATTLE_TOOL_SPRITES = {
    "drop_strip_plate": (64, 48, [18, 18, 18, 18],
                         framed_panel(64, 48, 16, 2, hex_colour("#1F2638", 0.7), hex_colour("#121622", 0.7),
                                      hex_colour("#C9A85A", 0.9))),
    "cheat_toggle": (64, 64, None, _gear_toggle(64)),
}
