"""Icon buttons and the four power-up tiles."""
import math

from .common import (BUTTON, INK, MONSTER, ROUNDED, WHITE, ellipse, fill_stroke, gloss, rgba,
                     rounded_rect, shade, star_path, text, vgrad)


def _tile(ctx, x, y, w, h, base, r, pressed=False, depth=2.5):
    if pressed:
        base = shade(base, 0.72)
        depth = 1.0
    rounded_rect(ctx, x, y + depth, w, h - depth, r)
    fill_stroke(ctx, shade(base, 0.6), width=1.6)
    rounded_rect(ctx, x, y + (2.5 - depth if pressed else 0), w, h - 2.5, r)
    fill_stroke(ctx, vgrad(y, y + h, [(0, shade(base, 1.35)), (0.6, base), (1, shade(base, 0.85))]),
                width=1.6)
    gloss(ctx, x, y, w, h - 2.5, r, 0.25 if pressed else 0.4)
    return (2.5 - depth) if pressed else 0.0


def _shuffle(ctx, cx, cy, s):
    ctx.set_line_width(s * 0.16)
    for sign in (1, -1):
        ctx.move_to(cx - s * 0.8, cy - sign * s * 0.45)
        ctx.curve_to(cx - s * 0.1, cy - sign * s * 0.45, cx + s * 0.0, cy + sign * s * 0.45,
                     cx + s * 0.55, cy + sign * s * 0.45)
        rgba(ctx, INK)
        ctx.set_line_width(s * 0.3)
        ctx.stroke_preserve()
        rgba(ctx, WHITE)
        ctx.set_line_width(s * 0.16)
        ctx.stroke()
        ax, ay = cx + s * 0.85, cy + sign * s * 0.45
        ctx.move_to(ax, ay)
        ctx.line_to(ax - s * 0.38, ay - s * 0.3)
        ctx.line_to(ax - s * 0.38, ay + s * 0.3)
        ctx.close_path()
        fill_stroke(ctx, WHITE, width=s * 0.07)


def _stopwatch(ctx, cx, cy, s):
    ctx.rectangle(cx - s * 0.15, cy - s * 1.0, s * 0.3, s * 0.3)
    fill_stroke(ctx, (1.0, 0.85, 0.2), width=s * 0.07)
    ctx.arc(cx, cy, s * 0.72, 0, 2 * math.pi)
    fill_stroke(ctx, WHITE, width=s * 0.1)
    ctx.move_to(cx, cy)
    ctx.arc(cx, cy, s * 0.55, -math.pi / 2, math.pi * 0.15)
    ctx.close_path()
    rgba(ctx, (0.45, 0.75, 1.0))
    ctx.fill()
    ctx.move_to(cx, cy)
    ctx.line_to(cx, cy - s * 0.55)
    rgba(ctx, INK)
    ctx.set_line_width(s * 0.1)
    ctx.stroke()
    text(ctx, "+", cx + s * 0.75, cy + s * 0.6, s * 0.8, ow=s * 0.08)


def _bomb(ctx, cx, cy, s):
    ctx.arc(cx - s * 0.05, cy + s * 0.12, s * 0.7, 0, 2 * math.pi)
    fill_stroke(ctx, vgrad(cy - s, cy + s, [(0, (0.45, 0.42, 0.55)), (1, (0.10, 0.08, 0.15))]),
                width=s * 0.1)
    ellipse(ctx, cx - s * 0.3, cy - s * 0.2, s * 0.18, s * 0.12)
    rgba(ctx, WHITE, 0.7)
    ctx.fill()
    ctx.rectangle(cx + s * 0.2, cy - s * 0.7, s * 0.35, s * 0.3)
    fill_stroke(ctx, (0.55, 0.55, 0.62), width=s * 0.07)
    ctx.move_to(cx + s * 0.4, cy - s * 0.7)
    ctx.curve_to(cx + s * 0.5, cy - s * 1.0, cx + s * 0.8, cy - s * 0.9, cx + s * 0.8, cy - s * 1.1)
    rgba(ctx, (0.55, 0.35, 0.15))
    ctx.set_line_width(s * 0.1)
    ctx.stroke()
    star_path(ctx, cx + s * 0.82, cy - s * 1.12, s * 0.32, s * 0.12, 6)
    fill_stroke(ctx, (1.0, 0.80, 0.15), line=(1.0, 0.35, 0.1), width=s * 0.05)


def _palette(ctx, cx, cy, s):
    """Colour match: four monster-coloured drops around a swirl."""
    for k, colour in enumerate(("red", "green", "blue", "yellow")):
        a = -math.pi / 2 + k * math.pi / 2 + math.pi / 4
        px, py = cx + s * 0.5 * math.cos(a), cy + s * 0.5 * math.sin(a)
        ctx.arc(px, py, s * 0.36, 0, 2 * math.pi)
        fill_stroke(ctx, MONSTER[colour], width=s * 0.08)
    star_path(ctx, cx, cy, s * 0.35, s * 0.15, 5)
    fill_stroke(ctx, WHITE, width=s * 0.06)


POWER_UPS = {"shuffle": ("purple", _shuffle), "timer": ("blue", _stopwatch),
             "bomb": ("red", _bomb), "color_match": ("green", _palette)}


def power_up(ctx, w, h, kind):
    base, draw = POWER_UPS[kind]
    _tile(ctx, 1.5, 1.5, w - 3, h - 3, BUTTON[base], 10)
    draw(ctx, w / 2, h / 2 - 0.5, min(w, h) * 0.34)


def picked_overlay(ctx, w, h):
    """Laid over a picked power-up: dimmed tile with a tick; "Picked" is printed below it."""
    rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 10)
    rgba(ctx, (0.10, 0.06, 0.22), 0.6)
    ctx.fill_preserve()
    rgba(ctx, (0.45, 1.0, 0.35))
    ctx.set_line_width(2.0)
    ctx.stroke()
    ctx.move_to(w * 0.28, h * 0.38)
    ctx.line_to(w * 0.45, h * 0.54)
    ctx.line_to(w * 0.74, h * 0.22)
    rgba(ctx, INK)
    ctx.set_line_width(7)
    ctx.stroke_preserve()
    rgba(ctx, (0.45, 1.0, 0.35))
    ctx.set_line_width(4)
    ctx.stroke()


def _gear(ctx, cx, cy, s):
    n = 8
    ctx.new_sub_path()
    for k in range(n * 4):
        a = k * 2 * math.pi / (n * 4)
        r = s if (k % 4) in (0, 1) else s * 0.74
        ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()
    fill_stroke(ctx, WHITE, width=s * 0.12)
    ctx.arc(cx, cy, s * 0.32, 0, 2 * math.pi)
    fill_stroke(ctx, (0.55, 0.60, 0.75), width=s * 0.1)


def _bag(ctx, cx, cy, s):
    ctx.arc(cx, cy - s * 0.45, s * 0.35, math.pi, 2 * math.pi)
    rgba(ctx, INK)
    ctx.set_line_width(s * 0.3)
    ctx.stroke_preserve()
    rgba(ctx, WHITE)
    ctx.set_line_width(s * 0.14)
    ctx.stroke()
    rounded_rect(ctx, cx - s * 0.8, cy - s * 0.5, s * 1.6, s * 1.35, s * 0.25)
    fill_stroke(ctx, WHITE, width=s * 0.12)
    ctx.arc(cx, cy + s * 0.18, s * 0.38, 0, 2 * math.pi)
    fill_stroke(ctx, (1.0, 0.80, 0.15), width=s * 0.08)


def _trophy(ctx, cx, cy, s):
    gold = (1.0, 0.82, 0.2)
    for sx in (-1, 1):
        ctx.arc(cx + sx * s * 0.62, cy - s * 0.45, s * 0.28, 0, 2 * math.pi)
        rgba(ctx, INK)
        ctx.set_line_width(s * 0.26)
        ctx.stroke_preserve()
        rgba(ctx, gold)
        ctx.set_line_width(s * 0.12)
        ctx.stroke()
    ctx.move_to(cx - s * 0.7, cy - s * 0.85)
    ctx.line_to(cx + s * 0.7, cy - s * 0.85)
    ctx.curve_to(cx + s * 0.7, cy + s * 0.1, cx + s * 0.3, cy + s * 0.25, cx, cy + s * 0.3)
    ctx.curve_to(cx - s * 0.3, cy + s * 0.25, cx - s * 0.7, cy + s * 0.1, cx - s * 0.7, cy - s * 0.85)
    ctx.close_path()
    fill_stroke(ctx, gold, width=s * 0.12)
    rounded_rect(ctx, cx - s * 0.45, cy + s * 0.45, s * 0.9, s * 0.35, s * 0.08)
    fill_stroke(ctx, gold, width=s * 0.12)
    ctx.rectangle(cx - s * 0.12, cy + s * 0.3, s * 0.24, s * 0.17)
    rgba(ctx, gold)
    ctx.fill()
    star_path(ctx, cx, cy - s * 0.35, s * 0.3, s * 0.13)
    rgba(ctx, WHITE)
    ctx.fill()


def _question(ctx, cx, cy, s):
    text(ctx, "?", cx, cy, s * 2.0, ow=s * 0.14)


def _more(ctx, cx, cy, s):
    for dx in (-0.55, 0.55):
        for dy in (-0.55, 0.55):
            rounded_rect(ctx, cx + dx * s - s * 0.38, cy + dy * s - s * 0.38, s * 0.76, s * 0.76,
                         s * 0.2)
            fill_stroke(ctx, WHITE, width=s * 0.1)


ROUND = {"settings": ("grey", _gear), "shop": ("orange", _bag), "leaderboard": ("purple", _trophy),
         "about_us": ("blue", _question), "more": ("pink", _more)}


def _round_base(ctx, w, h, base, pressed):
    if pressed:
        base = shade(base, 0.72)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1.5
    ctx.arc(cx, cy + 1.5, r, 0, 2 * math.pi)
    fill_stroke(ctx, shade(base, 0.6), width=1.6)
    ctx.arc(cx, cy - 0.5, r - 0.5, 0, 2 * math.pi)
    fill_stroke(ctx, vgrad(0, h, [(0, shade(base, 1.4)), (0.6, base), (1, shade(base, 0.85))]),
                width=1.6)
    ellipse(ctx, cx, cy - r * 0.5, r * 0.6, r * 0.3)
    rgba(ctx, WHITE, 0.2 if pressed else 0.38)
    ctx.fill()
    return cx, cy - 0.5, r


def round_button(ctx, w, h, kind, pressed):
    base, draw = ROUND[kind]
    cx, cy, r = _round_base(ctx, w, h, BUTTON[base], pressed)
    draw(ctx, cx, cy, r * 0.52)


def close_button(ctx, w, h, pressed):
    cx, cy, r = _round_base(ctx, w, h, BUTTON["red"], pressed)
    s = r * 0.42
    for a, b in ((-1, -1), (-1, 1)):
        ctx.move_to(cx + a * s, cy + b * s)
        ctx.line_to(cx - a * s, cy - b * s)
    rgba(ctx, INK)
    ctx.set_line_width(r * 0.42)
    ctx.stroke()
    for a, b in ((-1, -1), (-1, 1)):
        ctx.move_to(cx + a * s, cy + b * s)
        ctx.line_to(cx - a * s, cy - b * s)
    rgba(ctx, WHITE)
    ctx.set_line_width(r * 0.24)
    ctx.stroke()


def info_button(ctx, w, h, pressed):
    dy = _tile(ctx, 1.5, 1.5, w - 3, h - 3, BUTTON["blue"], 7, pressed, 2.0)
    text(ctx, "i", w / 2, h / 2 - 1 + dy, h * 0.6, ow=1.2)


def arrow(ctx, w, h, name, pressed):
    """Page arrows. The next arrow (right edge) uses the left-arrow files, so those point
    right; the back arrow uses the right-arrow files, which point left."""
    base = BUTTON["orange"]
    if pressed:
        base = shade(base, 0.72)
    d = 1 if name == "left" else -1
    x0, x1 = (2, w - 2) if d > 0 else (w - 2, 2)
    ctx.move_to(x0, 2)
    ctx.line_to(x1, h / 2)
    ctx.line_to(x0, h - 2)
    ctx.curve_to(x0 + d * 4, h / 2 + 4, x0 + d * 4, h / 2 - 4, x0, 2)
    ctx.close_path()
    fill_stroke(ctx, vgrad(0, h, [(0, shade(base, 1.4)), (1, shade(base, 0.85))]), width=1.8)


def dot(ctx, w, h, on):
    cx, cy = w / 2, h / 2
    if on:
        ctx.arc(cx, cy, 6.0, 0, 2 * math.pi)
        fill_stroke(ctx, vgrad(cy - 6, cy + 6, [(0, (1.0, 0.95, 0.5)), (1, (1.0, 0.65, 0.1))]),
                    width=1.5)
        ctx.arc(cx - 1.8, cy - 2, 1.6, 0, 2 * math.pi)
        rgba(ctx, WHITE, 0.8)
        ctx.fill()
    else:
        ctx.arc(cx, cy, 6.0, 0, 2 * math.pi)
        fill_stroke(ctx, (0.82, 0.80, 0.90), width=1.5)


def pause_button(ctx, w, h, pressed):
    dy = _tile(ctx, 1.5, 1.5, w - 3, h - 3, BUTTON["blue"], 8, pressed, 2.5)
    for dx in (-4.5, 4.5):
        rounded_rect(ctx, w / 2 + dx - 2.6, h * 0.27 + dy, 5.2, h * 0.38, 1.5)
        fill_stroke(ctx, WHITE, width=1.2)


def _heart(ctx, cx, cy, s):
    ctx.move_to(cx, cy + s * 0.8)
    ctx.curve_to(cx - s * 1.2, cy, cx - s * 0.9, cy - s * 0.95, cx, cy - s * 0.35)
    ctx.curve_to(cx + s * 0.9, cy - s * 0.95, cx + s * 1.2, cy, cx, cy + s * 0.8)
    ctx.close_path()
    fill_stroke(ctx, (1.0, 0.35, 0.45), width=s * 0.14)


def _envelope(ctx, cx, cy, s):
    rounded_rect(ctx, cx - s, cy - s * 0.65, s * 2, s * 1.3, s * 0.15)
    fill_stroke(ctx, WHITE, width=s * 0.12)
    ctx.move_to(cx - s, cy - s * 0.6)
    ctx.line_to(cx, cy + s * 0.15)
    ctx.line_to(cx + s, cy - s * 0.6)
    rgba(ctx, INK)
    ctx.set_line_width(s * 0.12)
    ctx.stroke()


def tall_button(ctx, w, h, kind, pressed):
    """The pause pop-up's small share buttons: a heart to like, a letter to tell a friend."""
    base = BUTTON["pink"] if kind == "like" else BUTTON["teal"]
    dy = _tile(ctx, 1.5, 1.5, w - 3, h - 3, base, 9, pressed, 2.5)
    (_heart if kind == "like" else _envelope)(ctx, w / 2, h * 0.38 + dy, w * 0.24)
    text(ctx, "Like" if kind == "like" else "Tell", w / 2, h * 0.74 + dy, 10, max_w=w - 8, ow=1.0,
         shadow=False)


__all__ = ["power_up", "picked_overlay", "round_button", "close_button", "info_button", "arrow",
           "dot", "pause_button", "tall_button", "ROUNDED"]
