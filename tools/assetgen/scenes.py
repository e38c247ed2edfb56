"""Full-screen pictures: splash, menu background, title, the five boards, how-to-play pages."""
import math
import random

import cairo

from . import icons, monsters
from .common import (INK, MONSTER, ROUNDED, SANS, WHITE, ellipse, fill_stroke, paragraph,
                     plain_text, rgba,
                     rgrad, rounded_rect, shade, star_path, text, vgrad)

# Where the 7 x 8 grid lies on a board (content units), with a little margin.
GRID = (24, 64, 268, 350)


def _sky(ctx, w, h, top, bottom):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(0, h, [(0, top), (1, bottom)]))
    ctx.fill()


def _rays(ctx, cx, cy, rgb, a, n=16, r=700):
    for k in range(n):
        a0 = k * 2 * math.pi / n
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, a0, a0 + math.pi / n)
        ctx.close_path()
    rgba(ctx, rgb, a)
    ctx.fill()


def _cloud(ctx, x, y, s, a=0.9):
    for dx, dy, r in ((0, 0, 1.0), (1.1, -0.35, 1.2), (2.3, 0, 0.95), (1.2, 0.35, 1.0)):
        ctx.new_sub_path()
        ctx.arc(x + dx * s, y + dy * s, r * s, 0, 2 * math.pi)
    rgba(ctx, WHITE, a)
    ctx.fill()


def _hills(ctx, w, h, y, rgb, amp, phase, step=80):
    ctx.move_to(0, h)
    ctx.line_to(0, y)
    x = 0
    while x <= w + step:
        ctx.curve_to(x + step * 0.3, y - amp * math.sin(phase + x), x + step * 0.7,
                     y - amp * math.sin(phase + x), x + step, y)
        x += step
    ctx.line_to(w, h)
    ctx.close_path()
    fill_stroke(ctx, rgb, line=shade(rgb, 0.7), width=2)


def _board_panel(ctx, dark=False, tint=WHITE):
    x, y, w, h = GRID
    rounded_rect(ctx, x, y, w, h, 14)
    rgba(ctx, (0.05, 0.03, 0.15) if dark else tint, 0.42 if dark else 0.5)
    ctx.fill_preserve()
    rgba(ctx, WHITE, 0.7)
    ctx.set_line_width(2)
    ctx.stroke()


def _stars(ctx, w, h, n, seed, ymax):
    rnd = random.Random(seed)
    for _ in range(n):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, ymax), rnd.uniform(0.6, 1.8)
        star_path(ctx, x, y, r * 1.8, r * 0.6, 4, 0)
        rgba(ctx, (1, 1, 0.9), rnd.uniform(0.5, 1))
        ctx.fill()


def _moon(ctx, cx, cy, r, rgb):
    ctx.arc(cx, cy, r * 2.2, 0, 2 * math.pi)
    ctx.set_source(rgrad(cx, cy, r, r * 2.2, [(0, rgb, 0.35), (1, rgb, 0)]))
    ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(rgrad(cx - r * 0.3, cy - r * 0.3, r * 0.1, r, [(0, shade(rgb, 1.3)), (1, rgb)]))
    ctx.fill()
    for dx, dy, cr in ((-0.3, 0.1, 0.2), (0.35, -0.25, 0.14), (0.2, 0.4, 0.12)):
        ctx.arc(cx + dx * r, cy + dy * r, cr * r, 0, 2 * math.pi)
        rgba(ctx, shade(rgb, 0.85), 0.6)
        ctx.fill()


def _classic(ctx, w, h):
    _sky(ctx, w, h, (0.45, 0.78, 1.0), (0.80, 0.94, 1.0))
    _rays(ctx, w / 2, -40, WHITE, 0.10)
    for x, y, s in ((30, 40, 12), (220, 30, 10), (250, 430, 14), (-10, 440, 12)):
        _cloud(ctx, x, y, s)
    _hills(ctx, w, h, 420, (0.45, 0.82, 0.35), 18, 0.5, 90)
    _hills(ctx, w, h, 448, (0.35, 0.72, 0.28), 12, 2.0, 70)
    _board_panel(ctx)


def _cool(ctx, w, h):
    _sky(ctx, w, h, (0.40, 0.70, 0.95), (0.85, 0.97, 1.0))
    rnd = random.Random(5)
    ctx.move_to(0, h)
    for x, y in ((0, 400), (50, 330), (95, 390), (160, 310), (225, 385), (280, 335), (320, 380)):
        ctx.line_to(x, y)
    ctx.line_to(w, h)
    ctx.close_path()
    fill_stroke(ctx, vgrad(300, h, [(0, WHITE), (1, (0.70, 0.86, 1.0))]), line=(0.45, 0.65, 0.9))
    for _ in range(40):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(1.5, 4.5)
        ctx.save()
        ctx.translate(x, y)
        for k in range(3):
            ctx.rotate(math.pi / 3)
            ctx.move_to(-r, 0)
            ctx.line_to(r, 0)
        rgba(ctx, WHITE, 0.85)
        ctx.set_line_width(0.9)
        ctx.stroke()
        ctx.restore()
    _board_panel(ctx, tint=(0.85, 0.95, 1.0))


def _egypt(ctx, w, h):
    _sky(ctx, w, h, (1.0, 0.72, 0.35), (1.0, 0.92, 0.65))
    ctx.arc(250, 70, 34, 0, 2 * math.pi)
    ctx.set_source(rgrad(250, 70, 10, 34, [(0, (1, 1, 0.8)), (1, (1.0, 0.85, 0.3))]))
    ctx.fill()
    for px, base, ph in ((70, 430, 120), (200, 440, 150), (290, 430, 90)):
        ctx.move_to(px - ph, base)
        ctx.line_to(px, base - ph)
        ctx.line_to(px + ph, base)
        ctx.close_path()
        fill_stroke(ctx, vgrad(base - ph, base, [(0, (0.95, 0.75, 0.40)), (1, (0.80, 0.55, 0.25))]),
                    line=(0.55, 0.35, 0.15))
        ctx.move_to(px, base - ph)
        ctx.line_to(px + ph, base)
        ctx.line_to(px + ph * 0.25, base)
        ctx.close_path()
        rgba(ctx, (0.55, 0.35, 0.15), 0.25)
        ctx.fill()
    _hills(ctx, w, h, 452, (0.96, 0.82, 0.50), 8, 1.0, 100)
    _board_panel(ctx, tint=(1.0, 0.96, 0.85))


def _moonlight(ctx, w, h):
    _sky(ctx, w, h, (0.05, 0.06, 0.22), (0.22, 0.20, 0.50))
    _stars(ctx, w, h, 70, 11, h)
    _moon(ctx, 255, 60, 28, (1.0, 0.97, 0.82))
    _hills(ctx, w, h, 430, (0.12, 0.14, 0.34), 16, 1.3, 95)
    _board_panel(ctx, dark=True)


def _halloween(ctx, w, h):
    _sky(ctx, w, h, (0.18, 0.06, 0.30), (0.55, 0.20, 0.45))
    _stars(ctx, w, h, 30, 3, 300)
    _moon(ctx, 70, 70, 34, (1.0, 0.65, 0.2))
    for bx, by, s in ((200, 40, 9), (245, 70, 6), (285, 35, 7)):
        monsters._bat(ctx, bx, by, s)
    _hills(ctx, w, h, 432, (0.10, 0.05, 0.16), 14, 0.2, 85)
    for gx in (40, 150, 270):
        rounded_rect(ctx, gx - 12, 418, 24, 40, 10)
        fill_stroke(ctx, (0.40, 0.38, 0.48), line=(0.1, 0.05, 0.15), width=1.5)
        ctx.move_to(gx, 424)
        ctx.line_to(gx, 440)
        ctx.move_to(gx - 5, 429)
        ctx.line_to(gx + 5, 429)
        rgba(ctx, (0.22, 0.18, 0.30))
        ctx.set_line_width(2)
        ctx.stroke()
    _board_panel(ctx, dark=True)


BOARDS = {"classic_BG": _classic, "Cool_BG": _cool, "egypt": _egypt,
          "Moon_Night_BG": _moonlight, "halloween": _halloween}


def board_bg(ctx, w, h, name):
    BOARDS[name](ctx, w, h)


def _candy(ctx, w, h):
    _sky(ctx, w, h, (0.55, 0.40, 0.95), (1.0, 0.55, 0.75))
    _rays(ctx, w / 2, 130, WHITE, 0.08, 20)
    rnd = random.Random(2)
    for _ in range(18):
        x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(4, 14)
        ctx.arc(x, y, r, 0, 2 * math.pi)
        rgba(ctx, WHITE, 0.12)
        ctx.fill()
    _hills(ctx, w, h, 455, (1.0, 0.75, 0.85), 10, 0.7, 80)


def _peeking(ctx, colour, x, y, s, frame=1):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(s, s)
    monsters.box(ctx, 37, 45, colour)
    monsters.face(ctx, 37, 45, frame)
    ctx.restore()


def menu_bg(ctx, w, h):
    _candy(ctx, w, h)


def title(ctx, w, h):
    """The game's name in chunky letters, one monster colour each, monsters peeking over."""
    for k, colour in enumerate(("red", "green", "blue", "yellow")):
        _peeking(ctx, colour, 30 + k * 47, 2 + (k % 2) * 4, 1.05, 1 + (k % 3))
    word = "Gribbleton"
    size = 52
    from .common import set_font
    set_font(ctx, ROUNDED, size)
    while ctx.text_extents(word)[4] + 12 > w:
        size -= 1
        set_font(ctx, ROUNDED, size)
    total = ctx.text_extents(word)[4]
    x = (w - total) / 2
    cols = ("red", "yellow", "green", "blue")
    for k, ch in enumerate(word):
        set_font(ctx, ROUNDED, size)
        adv = ctx.text_extents(ch)[4]
        rgb = MONSTER[cols[k % 4]]
        ctx.save()
        cy = 78 + 3 * math.sin(k * 0.9)
        ctx.translate(x + adv / 2, cy)
        ctx.rotate(0.06 * math.sin(k * 1.7))
        text(ctx, ch, 0, 0, size, fill=lambda t, b, c=rgb: vgrad(t, b, [(0, shade(c, 1.6)), (1, c)]),
             ow=3.2)
        ctx.restore()
        x += adv


def splash(ctx, w, h):
    _candy(ctx, w, h)
    ctx.save()
    ctx.translate((w - 238 * 1.25) / 2, 70)
    ctx.scale(1.25, 1.25)
    title(ctx, 238, 111)
    ctx.restore()
    for k, colour in enumerate(("red", "green", "blue", "yellow")):
        _peeking(ctx, colour, 22 + k * 72, 270 + (k % 2) * 18, 1.6, (1, 4, 1, 3)[k])
    text(ctx, "Pop the monsters!", w / 2, 410, 20, ow=2)


def _mini_board(ctx, x, y, cells, s=0.55):
    for (i, j, colour) in cells:
        _peeking(ctx, colour, x + i * 37 * s, y + j * 42 * s, s)


def page(ctx, w, h, n):
    rounded_rect(ctx, 1, 1, w - 2, h - 2, 14)
    rgba(ctx, WHITE, 0.85)
    ctx.fill_preserve()
    rgba(ctx, (1.0, 0.62, 0.30))
    ctx.set_line_width(2)
    ctx.stroke()
    heads = {1: "Pop groups!", 2: "The special monster", 3: "Power-ups & coins"}
    text(ctx, heads[n], w / 2, 18, 17, fill=(1.0, 0.6, 0.15), ow=1.6, max_w=w - 20)
    if n == 1:
        _mini_board(ctx, 14, 34, [(0, 0, "green"), (1, 0, "red"), (2, 0, "red"), (3, 0, "red"),
                                  (0, 1, "blue"), (1, 1, "yellow"), (2, 1, "red"), (3, 1, "blue")])
        _finger(ctx, 14 + 2.5 * 20.35 + 2, 34 + 1.5 * 23.1)
        paragraph(ctx, "Tap a group of three or more monsters of the same colour to pop "
                  "it. Bigger groups score more!", 110, 44, w - 120, 11.5,
                  family=SANS, bold=True)
        paragraph(ctx, "Reach the target score before the 60 seconds run out to pass the "
                  "board. Stuck? After a few idle seconds a sparkle shows a group.",
                  14, 148, w - 28, 11.5, family=SANS)
    elif n == 2:
        ctx.save()
        ctx.translate(18, 38)
        ctx.scale(1.9, 1.9)
        monsters.special(ctx, 37, 45)
        ctx.restore()
        paragraph(ctx, "Score well and a shining monster with a crown appears for ten "
                  "seconds.", 100, 50, w - 110, 11.5, family=SANS, bold=True)
        paragraph(ctx, "Tap it to clear its whole row and column and double your score. "
                  "Be quick, it does not wait!", 14, 148, w - 28, 11.5, family=SANS)
    else:
        for k, kind in enumerate(("shuffle", "timer", "bomb", "color_match")):
            ctx.save()
            ctx.translate(14 + k * 60, 34)
            ctx.scale(0.85, 0.85)
            icons.power_up(ctx, 51, 59, kind)
            ctx.restore()
            name = ("Shuffle", "Time", "Bomb", "Colours")[k]
            plain_text(ctx, name, 14 + k * 60 + 21.7, 94, 9.5, SANS, INK, True, "center")
        paragraph(ctx, "Points earn coins. Spend them on up to two power-ups before a round, "
                  "then tap them on the board: shuffle, extra time, a bomb for a column or "
                  "new colours.", 14, 116, w - 28, 11, family=SANS)
        paragraph(ctx, "Pass a board to unlock the next one!", 14, 180, w - 28, 11.5,
                  family=SANS, bold=True)


def _finger(ctx, x, y):
    """A pointing hand tapping."""
    ctx.arc(x, y - 2, 7, 0, 2 * math.pi)
    rgba(ctx, WHITE, 0.7)
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.move_to(x, y)
    ctx.line_to(x + 3, y + 1)
    ctx.line_to(x + 3, y + 8)
    ctx.curve_to(x + 12, y + 8, x + 14, y + 12, x + 13, y + 20)
    ctx.line_to(x + 2, y + 20)
    ctx.curve_to(x - 2, y + 16, x - 4, y + 12, x - 3, y + 10)
    ctx.line_to(x - 3, y + 1)
    ctx.close_path()
    fill_stroke(ctx, (1.0, 0.85, 0.72), width=1.3)


__all__ = ["splash", "menu_bg", "title", "board_bg", "page", "ellipse", "cairo", "INK"]
