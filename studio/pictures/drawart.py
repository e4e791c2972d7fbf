#!/usr/bin/env python3
"""Writes the studio's SVG artwork into art/ (the build renders each to the PNG of the same name).

Run it after changing a drawing here and commit both this script and what it writes:
    python3 studio/pictures/drawart.py
Every picture is drawn from the few shapes and colours below, so that the windows share one look:
flat shapes, white symbols on the tool-bar colours, rounded corners.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "art")
CATALOGUE_ICONS = os.path.join(HERE, "..", "blocks", "catalogue", "resources", "icons")

# The studio's palette (tool bars, popups, humanoid editor, leader colours).
ORANGE = "#ff7319"
ORANGE_DARK = "#e0600c"
ORANGE_SOFT = "#fe9b76"
ORANGE_PALE = "#fff1ea"
TEAL = "#00afcc"
TEAL_LIGHT = "#4cc7db"
TEAL_DARK = "#0098b3"
TEAL_PALE = "#e2f3f6"
GREEN = "#3da35a"
GREEN_DARK = "#2f8a48"
RED = "#e5483c"
RED_DARK = "#c63a2f"
YELLOW = "#f5a623"
YELLOW_DARK = "#d88c10"
BLUE = "#3aa0f0"
PURPLE = "#8066f9"
GREY = "#9aa3a9"
GREY_LIGHT = "#d5dadd"
GREY_PALE = "#f2f4f5"
SLATE = "#46525c"
DARK = "#22272e"
WHITE = "#ffffff"

written = []


def svg(name, width, height, body, view=None):
    """Writes art/<name>.svg of width x height pixels; body is drawn in view (default: the pixel grid)."""
    view = view or "0 0 %g %g" % (width, height)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n%s\n</svg>\n'
            % (width, height, view, body.strip("\n")))
    path = os.path.join(ART, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    written.append(name)


def g(content, transform="", opacity=None, **attrs):
    extra = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    if transform:
        extra += ' transform="%s"' % transform
    if opacity is not None:
        extra += ' opacity="%g"' % opacity
    return "<g%s>\n%s\n</g>" % (extra, content)


def stroke(d, colour=WHITE, width=2.0):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, colour, width))


def fill(d, colour=WHITE, opacity=None):
    op = ' fill-opacity="%g"' % opacity if opacity is not None else ""
    return '<path d="%s" fill="%s"%s/>' % (d, colour, op)


def rect(x, y, w, h, r, colour, opacity=None, line=None, line_width=1):
    op = ' fill-opacity="%g"' % opacity if opacity is not None else ""
    st = ' stroke="%s" stroke-width="%g"' % (line, line_width) if line else ""
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" ry="%g" fill="%s"%s%s/>' % (
        x, y, w, h, r, r, colour, op, st)


def circle(cx, cy, r, colour, opacity=None, line=None, line_width=1):
    op = ' fill-opacity="%g"' % opacity if opacity is not None else ""
    st = ' stroke="%s" stroke-width="%g"' % (line, line_width) if line else ""
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s%s/>' % (cx, cy, r, colour, op, st)


# --- Symbols on a 24 x 24 grid, white strokes ---------------------------------------------------

GLYPHS = {
    "new": stroke("M6 3 H14 L18 7 V21 H6 Z") + stroke("M14 3 V7 H18") + stroke("M12 11 V17 M9 14 H15"),
    "open": stroke("M3 8 V18 a1 1 0 0 0 1 1 H19 a1 1 0 0 0 1 -1 V9 a1 1 0 0 0 -1 -1 H11 L9 6 H4 a1 1 0 0 0 -1 1 Z")
    + stroke("M11.5 17 V11 M9 13.5 L11.5 11 L14 13.5"),
    "file": stroke("M3 7 a2 2 0 0 1 2 -2 H9 L11 7 H19 a2 2 0 0 1 2 2 V17 a2 2 0 0 1 -2 2 H5 a2 2 0 0 1 -2 -2 Z"),
    "save": stroke("M5 4 H16 L20 8 V19 a1 1 0 0 1 -1 1 H5 a1 1 0 0 1 -1 -1 V5 a1 1 0 0 1 1 -1 Z")
    + stroke("M8 4 V9 H15 V4") + stroke("M8 20 V14 H16 V20"),
    "undo": stroke("M9 5 L4 10 L9 15") + stroke("M4 10 H14.5 a5 5 0 0 1 0 10 H11"),
    "redo": stroke("M15 5 L20 10 L15 15") + stroke("M20 10 H9.5 a5 5 0 0 0 0 10 H13"),
    "download": stroke("M12 4 V15 M7 10 L12 15 L17 10") + stroke("M5 19 H19"),
    "play": fill("M8 5 L19 12 L8 19 Z"),
    "stop": rect(6.5, 6.5, 11, 11, 2, WHITE),
    "connect": stroke("M10 14 a4 4 0 0 0 5.66 0 L18.5 11.2 a4 4 0 0 0 -5.66 -5.66 L11.5 6.9")
    + stroke("M14 10 a4 4 0 0 0 -5.66 0 L5.5 12.8 a4 4 0 0 0 5.66 5.66 L12.5 17.1"),
    "disconnect": stroke("M13.5 8.5 L15.2 6.8 a3.6 3.6 0 0 1 5.1 5.1 L18.6 13.6")
    + stroke("M10.5 15.5 L8.8 17.2 a3.6 3.6 0 0 1 -5.1 -5.1 L5.4 10.4")
    + stroke("M8 3 L9 6 M3 8 L6 9 M16 21 L15 18 M21 16 L18 15"),
    # Two stacked blocks: back to the block editor.
    "blocks": fill("M3 4 H7 L8.5 5.5 H10.5 L12 4 H15 a1 1 0 0 1 1 1 V10 a1 1 0 0 1 -1 1 H12 L10.5 12.5 H8.5 L7 11 "
                   "H4 a1 1 0 0 1 -1 -1 V5 a1 1 0 0 1 0 0 Z")
    + stroke("M9 14 H12 L13.5 15.5 H15.5 L17 14 H20 a1 1 0 0 1 1 1 V19 a1 1 0 0 1 -1 1 H10 a1 1 0 0 1 -1 -1 Z"),
    "view": stroke("M4 5 H20 a1 1 0 0 1 1 1 V18 a1 1 0 0 1 -1 1 H4 a1 1 0 0 1 -1 -1 V6 a1 1 0 0 1 1 -1 Z")
    + stroke("M9 5 V19 M9 14 H21"),
    "find": stroke("M10.5 5 a5.5 5.5 0 1 0 0.01 0 Z") + stroke("M14.5 14.5 L20 20"),
    "replace": stroke("M4 8 H17 M14 5 L17 8 L14 11") + stroke("M20 16 H7 M10 13 L7 16 L10 19"),
    "jump": stroke("M4 6 H14 M4 12 H8 M4 18 H14") + stroke("M11 12 H20 M17 9 L20 12 L17 15"),
    "more": circle(6, 12, 2, WHITE) + circle(12, 12, 2, WHITE) + circle(18, 12, 2, WHITE),
}


def tool_button(name, glyph, state, width=48, height=34):
    """A tool-bar button: the white symbol on the bar's own colour; hover lightens, pressed darkens."""
    body = ""
    if state == "hover":
        body += rect(4, 3, width - 8, height - 6, 6, WHITE, 0.22)
    elif state == "pre":
        body += rect(4, 3, width - 8, height - 6, 6, "#000000", 0.18)
    x = (width - 24) / 2.0
    y = (height - 24) / 2.0
    body += g(GLYPHS[glyph], "translate(%g %g)" % (x, y), 0.4 if state == "dis" else None)
    svg(name, width, height, body)


def separator(name):
    # A 1 x 18 rule that fades out at both ends.
    body = ('<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="0.1"/>'
            '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0.8"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0.1"/></linearGradient></defs>'
            '<rect x="0" y="0" width="1" height="18" fill="url(#s)"/>')
    svg(name, 1, 18, body)


def flat_button(name, width, height, colour, text_on_white=False, line=None, radius=None):
    radius = 4 if radius is None else radius
    if text_on_white:
        body = rect(1, 1, width - 2, height - 2, radius, WHITE, line=line or colour, line_width=2)
    else:
        body = rect(0, 0, width, height, radius, colour)
    svg(name, width, height, body)


def popup(name, width, height, title_colour, border_colour, title_height=44):
    r = 10
    body = rect(1, 1, width - 2, height - 2, r, WHITE, line=border_colour, line_width=2)
    body += fill("M1 %g V%g a%g %g 0 0 1 %g -%g H%g a%g %g 0 0 1 %g %g V%g Z" % (
        title_height, 1 + r, r, r, r, r, width - 1 - r, r, r, r, r, title_height), title_colour)
    svg(name, width, height, body)


def status_icon(name, size, colour, glyph_d, solid=None):
    body = circle(size / 2.0, size / 2.0, size / 2.0 - 1, colour)
    s = size / 24.0
    inner = stroke(glyph_d, WHITE, 2.6)
    if solid:
        inner += solid
    body += g(inner, "scale(%g)" % s)
    svg(name, size, size, body)


CHECK = "M6.5 12.5 L10.5 16.5 L17.5 8"
CROSS = "M8 8 L16 16 M16 8 L8 16"
BANG = "M12 6.5 V13.5"
BANG_DOT = circle(12, 17.5, 1.6, WHITE)


def warning_icon(name, size, colour):
    s = size / 24.0
    body = g(fill("M12 2.5 L22.5 20.5 a1 1 0 0 1 -0.9 1.5 H2.4 a1 1 0 0 1 -0.9 -1.5 Z", colour)
             + stroke("M12 9 V14.5", WHITE, 2.6) + circle(12, 18, 1.5, WHITE), "scale(%g)" % s)
    svg(name, size, size, body)


def checkbox(name, size, state, accent):
    if state == "checked":
        body = rect(0.5, 0.5, size - 1, size - 1, size / 5.0, accent)
        body += g(stroke(CHECK, WHITE, 2.6), "scale(%g)" % (size / 24.0))
    elif state == "pressed":
        body = rect(1, 1, size - 2, size - 2, size / 5.0, TEAL_PALE if accent == TEAL else ORANGE_PALE,
                    line=accent, line_width=1.5)
    else:
        body = rect(1, 1, size - 2, size - 2, size / 5.0, WHITE, line=GREY, line_width=1.5)
    svg(name, size, size, body)


# --- Controllers, phone, body --------------------------------------------------------------------

def controller(width, height, colour, screen=True, ports=4, round_body=False):
    """A controller seen from the front: a coloured body, a dark screen, buttons and port sockets."""
    body = ""
    if round_body:
        body += circle(width / 2.0, height / 2.0, min(width, height) / 2.0 - 4, colour)
        body += circle(width / 2.0, height / 2.0, min(width, height) / 2.0 - 16, WHITE, 0.25)
        cx, cy, r = width / 2.0, height / 2.0, min(width, height) / 2.0
        body += rect(cx - r * 0.42, cy - r * 0.38, r * 0.84, r * 0.5, r * 0.08, DARK)
        body += circle(cx - r * 0.2, cy + r * 0.35, r * 0.09, WHITE) + circle(cx + r * 0.2, cy + r * 0.35, r * 0.09, WHITE)
        return body
    body += rect(4, 4, width - 8, height - 8, min(width, height) * 0.12, colour)
    if screen:
        body += rect(width * 0.17, height * 0.14, width * 0.66, height * 0.36, min(width, height) * 0.05, DARK)
        body += rect(width * 0.21, height * 0.18, width * 0.2, height * 0.06, 2, TEAL, 0.9)
    body += circle(width * 0.36, height * 0.62, min(width, height) * 0.05, WHITE)
    body += circle(width * 0.64, height * 0.62, min(width, height) * 0.05, WHITE)
    gap = (width * 0.7) / ports
    for i in range(ports):
        body += rect(width * 0.15 + i * gap + gap * 0.15, height * 0.78, gap * 0.7, height * 0.08, 2, DARK)
    return body


def phone(width, height):
    body = rect(2, 2, width - 4, height - 4, 14, SLATE)
    body += rect(14, 9, width - 28, height - 18, 4, WHITE)
    body += circle(width - 7.5, height / 2.0, 3, GREY_LIGHT)
    # Radio waves from the phone's screen.
    cx, cy = width / 2.0, height / 2.0 + 10
    body += circle(cx, cy, 5, TEAL)
    for r in (14, 24):
        body += stroke("M%g %g a%g %g 0 0 1 %g 0" % (cx - r * 0.75, cy - r * 0.66, r, r, r * 1.5), TEAL, 4)
    return body


def human_body():
    """The humanoid robot on the 800 x 500 grid whose points the leader lines of the editor end at."""
    outline = "#8d9aa3"
    shell = "#e4eaee"
    servo = SLATE
    b = ""
    # Legs first, so that the hips overlap them.
    for x in (356, 444):
        b += rect(x - 13, 225, 26, 250, 8, shell, line=outline, line_width=2)
        b += rect(x - 30 if x < 400 else x - 14, 468, 44, 22, 6, shell, line=outline, line_width=2)
        for y in (302, 353, 404):
            b += rect(x - 16, y - 11, 32, 22, 5, servo)
        b += rect(x - 14, 460, 28, 18, 5, servo)
    # Arms held out to the sides at servo height.
    for sign in (-1, 1):
        shoulder = 400 + sign * 44
        elbow = 400 + sign * 106
        hand = 400 + sign * 166
        x0, x1 = min(shoulder, hand), max(shoulder, hand)
        b += rect(x0 - 4, 159, x1 - x0 + 8, 22, 10, shell, line=outline, line_width=2)
        b += circle(hand - sign * 6, 170, 13, shell, line=outline, line_width=2)
        b += rect(elbow - 12, 159, 24, 22, 5, servo)
    # Torso, pelvis, neck and head.
    b += rect(340, 78, 120, 140, 16, shell, line=outline, line_width=2)
    b += rect(362, 98, 76, 52, 8, WHITE, line=outline, line_width=2)
    b += circle(400, 124, 12, TEAL)
    for sign in (-1, 1):
        b += rect(400 + sign * 44 - 13, 155, 26, 30, 6, servo)
    b += rect(334, 208, 132, 34, 10, shell, line=outline, line_width=2)
    b += rect(343, 214, 26, 22, 5, servo) + rect(431, 214, 26, 22, 5, servo)
    b += rect(387, 60, 26, 20, 5, servo)
    b += rect(360, 6, 80, 56, 16, shell, line=outline, line_width=2)
    b += rect(368, 18, 64, 28, 10, DARK)
    b += circle(386, 32, 5, TEAL) + circle(414, 32, 5, TEAL)
    return b


# --- The pictures ---------------------------------------------------------------------------------

def humanoid():
    rows = [
        ("new-icon-%s-48x34", "new"),
        ("import-%s-48x34", "open"),
        ("download-icon-%s-48x34", "download"),
        ("bofangdongzuo-icon-%s-48x34", "play"),
        ("tingzhidongzuo-icon-%s-48x34", "stop"),
        ("connection-icon-%s-48x34", "connect"),
        ("disconnect-icon-%s-48x34", "disconnect"),
    ]
    for pattern, glyph in rows:
        for state in ("nol", "hover", "pre"):
            tool_button("action/" + pattern % state, glyph, state)
    tool_button("action/bofangdongzuo-icon-dis-48x34", "play", "dis")
    tool_button("action/down_dis_48x34", "download", "dis")
    tool_button("action/disconnect_dis_48x34", "disconnect", "dis")
    tool_button("action/save-nol-48x34", "save", "nol")
    tool_button("action/save-hover-48x34", "save", "hover")
    tool_button("action/save-icon-pre-48x34", "save", "pre")
    for verb in ("undo", "redo"):
        tool_button("action/%s_nol_std" % verb, verb, "nol")
        tool_button("action/%s_hover_std" % verb, verb, "hover")
        tool_button("action/%s_pre_std" % verb, verb, "pre")
        tool_button("action/%s_nol_disable_std" % verb, verb, "dis")
    tool_button("action/icon-liuchengtuqiehuan-48x34", "blocks", "nol")
    tool_button("action/icon-liuchengtuqiehuan-hover-48x34", "blocks", "hover")
    tool_button("action/icon-liuchengtuqiehuan-pre-48x34", "blocks", "pre")
    tool_button("action/gengduo-nol", "more", "nol", 68)
    tool_button("action/gengduo-hover", "more", "hover", 68)
    tool_button("action/gengduo-pre", "more", "pre", 68)
    separator("action/separator-1x18")
    separator("action/gongjulan-fengexian-1x18")

    # Form buttons carry white text.
    flat_button("button56x24", 56, 24, TEAL)
    flat_button("button-hover-56x24", 56, 24, TEAL_LIGHT)
    flat_button("button-pre-56x24", 56, 24, TEAL_DARK)

    # Spin box of the page parameters and its arrows (on the teal button background).
    svg("action/spinbox88x24", 88, 24, rect(1, 1, 86, 22, 4, WHITE, line=GREY, line_width=1))
    for name, pressed, d in (("up24x12", False, "M8 8 L12 4 L16 8"), ("up-pre-24x12", True, "M8 8 L12 4 L16 8"),
                             ("down24x12", False, "M8 4 L12 8 L16 4"), ("down-pre-24x12", True, "M8 4 L12 8 L16 4")):
        body = rect(0, 0, 24, 12, 2, TEAL_DARK) if pressed else ""
        svg("action/" + name, 24, 12, body + stroke(d, WHITE, 2))

    # Spin buttons of the angle fields, inside the field's coloured end.
    arrows = {"up": "M5 15 L12 8 L19 15", "down": "M5 9 L12 16 L19 9",
              "left": "M15 5 L8 12 L15 19", "right": "M9 5 L16 12 L9 19"}
    for direction, d in arrows.items():
        w, h = (24, 12) if direction in ("up", "down") else (12, 24)
        view = "0 6 24 12" if direction in ("up", "down") else "6 0 12 24"
        svg("action/spin_%s" % direction, w, h,
            rect(0, 0, 24, 24, 3, WHITE, 0.22) + stroke(d, WHITE, 3), view)
        svg("action/spin_%s_pressed" % direction, w, h,
            rect(0, 0, 24, 24, 3, "#000000", 0.25) + stroke(d, WHITE, 3), view)

    # Servo table panel.
    checkbox("action/checkbox_nol_14x14", 14, "nol", TEAL)
    checkbox("action/checkbox_pre_14x14", 14, "pressed", TEAL)
    checkbox("action/checkbox_checked_nol_14x14", 14, "checked", TEAL)
    for name, colour, d in (("add_nol_20x24", TEAL, "M10 7 V17 M5 12 H15"), ("add_pre_20x24", TEAL_DARK, "M10 7 V17 M5 12 H15"),
                            ("reduce_nol_20x24", TEAL, "M5 12 H15"), ("reduce_pre_20x24", TEAL_DARK, "M5 12 H15")):
        svg("action/" + name, 20, 24, rect(0, 0, 20, 24, 4, colour) + stroke(d, WHITE, 2.4))
    lock_shut = stroke("M9 11 V8 a3 3 0 0 1 6 0 V11") + rect(7, 11, 10, 8, 2, WHITE)
    lock_open = stroke("M9 11 V8 a3 3 0 0 1 6 0") + rect(7, 11, 10, 8, 2, WHITE)
    for prefix, lock, dis in (("torque", lock_shut, "dakainiuju_btn_dis_56x24"),
                              ("untorque", lock_open, "guanbiniuju_btn_dis_56x24")):
        grey_lock = lock.replace(WHITE, GREY)
        svg("action/%s_nol_56x24" % prefix, 56, 24,
            rect(1, 1, 54, 22, 11, WHITE, line=GREY, line_width=1.5) + g(grey_lock, "translate(16 0)"))
        svg("action/%s_pre_56x24" % prefix, 56, 24, rect(0, 0, 56, 24, 12, TEAL) + g(lock, "translate(16 0)"))
        svg("action/" + dis, 56, 24, rect(1, 1, 54, 22, 11, GREY_PALE, line=GREY_LIGHT, line_width=1.5)
            + g(lock.replace(WHITE, GREY_LIGHT), "translate(16 0)"))

    # Angle dial of the servo table panel: -150 to 150 degrees from the top, needle turning on the face centre.
    ticks = ""
    for i in range(-150, 151, 15):
        long_tick = i % 75 == 0
        ticks += stroke("M58 %g V%g" % (8, 16 if long_tick else 12), TEAL_DARK if long_tick else GREY, 2 if long_tick else 1.2
                        ).replace("<path", '<path transform="rotate(%d 58 58)"' % i)
    face = circle(58, 58, 56, WHITE, line=GREY_LIGHT, line_width=2) + circle(58, 58, 44, TEAL_PALE) + ticks
    face += stroke("M28.9 74.8 A34 34 0 1 1 87.1 74.8", TEAL, 3).replace("stroke-linecap=\"round\"", 'stroke-linecap="round" stroke-opacity="0.35"')
    svg("action/dial_bg_116x116", 116, 116, face)
    # 24 x 76: the pivot sits 64 pixels down, on the face centre.
    svg("action/zhizhen_24x76", 24, 76, fill("M12 2 L15.5 60 H8.5 Z", ORANGE) + circle(12, 64, 9, ORANGE) + circle(12, 64, 4, WHITE))

    # Small servo dials of the servo board: the horn on top, the case below the number badge.
    duoji = rect(6, 44, 36, 50, 6, SLATE) + rect(2, 54, 44, 8, 3, SLATE)
    duoji += circle(24, 24, 22, WHITE, line=GREY_LIGHT, line_width=2) + circle(24, 24, 16, TEAL_PALE)
    for i in range(-150, 151, 50):
        duoji += stroke("M24 4 V8", GREY, 1.2).replace("<path", '<path transform="rotate(%d 24 24)"' % i)
    svg("action/duoji", 48, 96, duoji)
    svg("action/zhizhen48x48", 48, 48, fill("M24 7 L26.5 24 H21.5 Z", ORANGE) + circle(24, 24, 5, ORANGE) + circle(24, 24, 2, WHITE))

    # The humanoid body, 1668 x 1042 pixels over the editor's 800 x 500 grid.
    svg("action/action-human", 1668, 1042, human_body(), "0 0 800 500")


def editors():
    rows = [
        ("icon-file-48x34", "icon-file-hover-48x34", "icon-file-pre-48x34", "file"),
        ("save-nol-48x34", "save-hover-48x34", "save-icon-pre-48x34", "save"),
        ("icon-view-48x34", "icon-view-hover-48x34", "icon-view-pre-48x34", "view"),
        ("icon-find-nol-48x34", "icon-find-hover-48x34", "icon-find-pre-48x34", "find"),
        ("icon-replace-48x34", "icon-replace-hover-48x34", "icon-replace-pre-48x34", "replace"),
        ("icon-jump-48x34", "icon-jump-hover-48x34", "icon-jump-pre-48x34", "jump"),
        ("icon-undo-48x34", "icon-undo-hover-48x34", "icon-undo-pre-48x34", "undo"),
        ("icon-redo-48x34", "icon-redo-hover-48x34", "icon-redo-pre-48x34", "redo"),
        ("icon-download-48x34", "icon-download--hover-48x34", "icon-download-pre-48x34", "download"),
        ("tessera_nol_48x34", "tessera_hover_48x34", "tessera_pre_48x34", "blocks"),
    ]
    for normal, hover, pressed, glyph in rows:
        tool_button(normal, glyph, "nol")
        tool_button(hover, glyph, "hover")
        tool_button(pressed, glyph, "pre")
    tool_button("more-nol", "more", "nol", 68)
    tool_button("more-hover", "more", "hover", 68)
    tool_button("more-pre", "more", "pre", 68)
    separator("tools-separator-1x18")
    popup("find-popup-bg-400x190", 400, 190, ORANGE_SOFT, ORANGE_SOFT)
    popup("jump-popup-bg-400x158", 400, 158, ORANGE_SOFT, ORANGE_SOFT)
    popup("replace-popup-bg-400x238", 400, 238, ORANGE_SOFT, ORANGE_SOFT)
    # Watermarks in the editor's lower right corner: a faint "C", and a prompt for Python.
    ink = "#000000"
    svg("watermark_c_coding", 180, 120,
        g(stroke("M104 30 A36 36 0 1 0 104 90", ink, 16)
          + stroke("M136 28 Q126 28 126 40 V52 Q126 60 118 60 Q126 60 126 68 V80 Q126 92 136 92", ink, 7)
          + stroke("M150 28 Q160 28 160 40 V52 Q160 60 168 60 Q160 60 160 68 V80 Q160 92 150 92", ink, 7), opacity=0.07))
    svg("watermark_python_coding", 180, 120,
        g(stroke("M20 36 L44 60 L20 84 M62 36 L86 60 L62 84 M104 36 L128 60 L104 84", ink, 10)
          + stroke("M136 92 H168", ink, 10), opacity=0.07))


def build_dialog():
    popup("download-popup-400x210", 400, 210, ORANGE_SOFT, ORANGE_SOFT)
    status_icon("download-icon-30x30", 30, TEAL, "M12 5.5 V15 M8 11 L12 15 L16 11 M7 18.5 H17")
    status_icon("download-completed-icon-30x30", 30, GREEN, CHECK)
    status_icon("error-icon-30x30", 30, RED, BANG, BANG_DOT)


def upgrade():
    for suffix, shade in (("", 0), ("_hover", 1), ("_pressed", 2)):
        status_icon("accept" + suffix, 32, (GREEN, "#4fb86b", GREEN_DARK)[shade], CHECK)
        status_icon("delete" + suffix, 32, (RED, "#ee6459", RED_DARK)[shade], CROSS)
        warning_icon("warning" + suffix, 32, (YELLOW, "#f7b84c", YELLOW_DARK)[shade])
    # A small gear and dots in the settings dialog's lower left corner, below and beside the
    # language group: nothing of it lies under the group's border or its choices.
    gear = circle(10, 62, 6, TEAL_DARK) + circle(10, 62, 2.5, WHITE)
    for i in range(0, 360, 45):
        gear += rect(8.5, 53.5, 3, 3, 0.8, TEAL_DARK).replace("<rect", '<rect transform="rotate(%d 10 62)"' % i)
    dots = "".join(circle(x, 62, 2.2, TEAL_LIGHT) for x in (26, 36, 46))
    svg("dialog_bg_decorate", 81, 71, g(gear + dots, "", 0.8))
    popup("setting_dialog_bg", 400, 364, TEAL_LIGHT, TEAL_LIGHT)
    checkbox("upgrade_checkbox_unchecked", 20, "nol", ORANGE)
    checkbox("upgrade_checkbox_checked", 20, "checked", ORANGE)
    svg("fw_upgrade_close_nol", 50, 50, circle(25, 25, 20, "#000000", 0.35) + stroke("M18 18 L32 32 M32 18 L18 32", WHITE, 3))
    # The Bluetooth dialog's close and refresh buttons, on its white panel.
    for suffix, shade in (("nol", SLATE), ("pre", WHITE)):
        svg("bt_dialog_close_" + suffix, 32, 32, circle(16, 16, 14, GREY_LIGHT if suffix == "nol" else GREY)
            + stroke("M11 11 L21 21 M21 11 L11 21", shade if suffix == "nol" else WHITE, 2.6))
        arrow = stroke("M36 24 A12 12 0 1 1 32.5 15.5", ORANGE if suffix == "nol" else WHITE, 3.2) + \
            '<path d="M34.5 8 L35 17.5 L26 16 Z" fill="%s"/>' % (ORANGE if suffix == "nol" else WHITE)
        back = circle(24, 24, 22, ORANGE_PALE) if suffix == "nol" else circle(24, 24, 22, ORANGE)
        svg("bt_dialog_refresh_" + suffix, 48, 48, back + arrow)


def live():
    panel = rect(1, 1, 516, 596, 14, WHITE, line=ORANGE_SOFT, line_width=2)
    svg("simu_bg", 518, 598, panel)
    svg("ss_bg", 558, 538, rect(1, 1, 556, 536, 14, WHITE, line=ORANGE_SOFT, line_width=2))
    svg("simu_button_nol", 100, 30, rect(1, 1, 98, 28, 6, WHITE, line=ORANGE, line_width=2))
    svg("simu_button_pre", 100, 30, rect(0, 0, 100, 30, 7, ORANGE))
    svg("simu_drop_down_nol", 15, 24, stroke("M4 10 L7.5 14 L11 10", GREY, 2))
    svg("simu_drop_down_pre", 15, 24, rect(0, 0, 15, 24, 3, ORANGE_PALE) + stroke("M4 10 L7.5 14 L11 10", ORANGE, 2))
    svg("simu_ctrl", 300, 220, controller(300, 220, ORANGE))
    svg("simu_ctrl_r7", 300, 220, controller(300, 220, BLUE, ports=6))
    svg("ss_item_nol", 95, 95, rect(1, 1, 93, 93, 10, GREY_PALE, line=GREY_LIGHT, line_width=2))
    svg("ss_item_pre", 95, 95, rect(1, 1, 93, 93, 10, ORANGE_PALE, line=ORANGE, line_width=2))
    svg("upgrade_ok_nol", 120, 36, rect(0, 0, 120, 36, 18, ORANGE))
    svg("upgrade_ok_pre", 120, 36, rect(0, 0, 120, 36, 18, ORANGE_DARK))
    svg("upgrade_cancel_nol", 120, 36, rect(1, 1, 118, 34, 17, WHITE, line=ORANGE, line_width=2))
    svg("upgrade_cancel_pre", 120, 36, rect(1, 1, 118, 34, 17, ORANGE_PALE, line=ORANGE_DARK, line_width=2))
    # The sensor pictures are the block icons of the same sensors, at the list's 80 pixels.
    for sensor in ("5_gray", "flame", "gray", "humidity", "infraRed", "light", "magnetic", "temperature", "touch",
                   "ultrasonic"):
        with open(os.path.join(CATALOGUE_ICONS, "block_icon_%s.svg" % sensor), encoding="utf-8") as source:
            text = source.read()
        text = re.sub(r'width="48" height="48"', 'width="80" height="80"', text, count=1)
        inner = re.sub(r"^\s*<svg[^>]*>|</svg>\s*$", "", text.strip())
        svg("ss_icon_" + sensor, 80, 80, inner, "0 0 48 48")
    volume = circle(24, 24, 22, PURPLE)
    volume += fill("M12 20 H17 L24 14 V34 L17 28 H12 Z")
    volume += stroke("M28 19 a7 7 0 0 1 0 10 M31.5 15.5 a12 12 0 0 1 0 17", WHITE, 2.4)
    svg("ss_icon_volume", 80, 80, volume, "0 0 48 48")


def app():
    svg("bt_phone", 170, 97, phone(170, 97))
    svg("bt_control", 200, 200, controller(200, 200, ORANGE))
    svg("bt_control_d4", 200, 200, controller(200, 200, BLUE))
    svg("bt_control_tn4", 200, 200, controller(200, 200, GREEN, ports=4))
    svg("bt_control_tn7", 200, 200, controller(200, 200, GREEN, ports=7))
    svg("bt_control_pf5", 200, 200, controller(200, 200, PURPLE, round_body=True))
    svg("bt_control_zippa", 200, 200, controller(200, 200, YELLOW, round_body=True))
    svg("bt_little_zelvo", 64, 64, controller(64, 64, ORANGE, ports=3))
    svg("bt_little_zelvo_d4", 64, 64, controller(64, 64, BLUE, ports=3))
    # The zoom buttons' strip behind the three 40 x 40 buttons.
    svg("code_zoom_bg_std", 50, 140, rect(1, 1, 48, 138, 24, WHITE, 0.85, line=GREY_LIGHT, line_width=1.5))
    # One frame of the busy spinner; the build turns it into the frames of loading.gif.
    spinner = ""
    for i in range(12):
        spinner += rect(29, 6, 6, 16, 3, ORANGE, 0.15 + 0.85 * i / 11.0).replace(
            "<rect", '<rect transform="rotate(%d 32 32)"' % (i * 30))
    svg("loading", 64, 64, spinner)


def number_editor():
    # The number editor's keys are white on the block's colour; these stay SVG.
    svg("hori_editor_close", 20, 20, stroke("M4 4 L16 16 M16 4 L4 16", WHITE, 2.4))
    svg("hori_editor_del", 20, 20, stroke("M7 4 H17 a1.5 1.5 0 0 1 1.5 1.5 V14.5 a1.5 1.5 0 0 1 -1.5 1.5 H7 L1.5 10 Z", WHITE, 1.8)
        + stroke("M9.5 7.5 L14.5 12.5 M14.5 7.5 L9.5 12.5", WHITE, 1.8))


def main():
    humanoid()
    editors()
    build_dialog()
    upgrade()
    live()
    app()
    number_editor()
    keep = {n + ".svg" for n in written}
    for root, _, files in os.walk(ART):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), ART)
            if rel.endswith(".svg") and rel not in keep:
                os.remove(os.path.join(root, f))
    print("%d drawings in %s" % (len(written), ART), file=sys.stderr)


if __name__ == "__main__":
    main()
