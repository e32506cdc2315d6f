"""The battle screen's top panels: the dark plate behind the title and timer, the tracks and fills of
the progress, timer and boss bars, the pale trail of recent damage, and the fever pips (a flame in a
diamond) with their empty sockets. Drawn from rounded boxes and polygons."""
from sprite_drawing import framed_panel, hex_colour, mix, polygon_edge_distance, polygon_inside


def _bar(width, height, top, bottom, edge):
    return framed_panel(width, height, height / 2 - 1, 2, hex_colour(top), hex_colour(bottom), hex_colour(edge))


def _diamond(size):
    half = size / 2
    return [(half, 1), (size - 1, half), (half, size - 1), (1, half)]


def _socket(size):
    """An empty diamond: dark glass with a light rim."""
    points = _diamond(size)

    def shade(x, y):
        if not polygon_inside(points, x, y):
            return None
        if polygon_edge_distance(points, x, y) <= 2.5:
            return hex_colour("#9FB0CC")
        return hex_colour("#1B2233", 0.85)
    return shade


def _flame_pip(size):
    """A lit diamond: orange to gold from the bottom up, with a white-hot flame tongue inside."""
    points = _diamond(size)
    flame = [(size * 0.5, size * 0.2), (size * 0.68, size * 0.55), (size * 0.6, size * 0.76),
             (size * 0.4, size * 0.76), (size * 0.32, size * 0.55)]

    def shade(x, y):
        if not polygon_inside(points, x, y):
            return None
        if polygon_edge_distance(points, x, y) <= 2.5:
            return hex_colour("#7A2A08")
        if polygon_inside(flame, x, y):
            return mix(hex_colour("#FFFBE0"), hex_colour("#FFD24A"), y / size)
        return mix(hex_colour("#FFB13B"), hex_colour("#E0461A"), y / size)
    return shade


BATTLE_PANEL_SPRITES = {
    "battle_top_plate": (96, 48, [22, 22, 22, 22],
                         framed_panel(96, 48, 20, 3, hex_colour("#2B3550", 0.88), hex_colour("#161C2C", 0.88),
                                      hex_colour("#C9A85A"))),
    "bar_track": (48, 24, [11, 11, 11, 11], _bar(48, 24, "#10141F", "#232A3B", "#06080D")),
    "bar_fill_blue": (48, 24, [11, 11, 11, 11], _bar(48, 24, "#8FD0FF", "#2F7FD8", "#1B4C86")),
    "bar_fill_amber": (48, 24, [11, 11, 11, 11], _bar(48, 24, "#FFE08A", "#E59A1E", "#8A5410")),
    "bar_fill_red": (48, 24, [11, 11, 11, 11], _bar(48, 24, "#FF7A6A", "#C8231A", "#6A0E08")),
    "bar_trail": (48, 24, [11, 11, 11, 11], _bar(48, 24, "#FFF6D8", "#F2D79A", "#8A7346")),
    "fever_socket": (40, 40, None, _socket(40)),
    "fever_pip": (40, 40, None, _flame_pip(40)),
}
