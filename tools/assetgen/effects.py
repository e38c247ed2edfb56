"""Coins, stars, particles, the lock, the bomb's column beam and the clock warning."""
import math
import random

import cairo

from .common import (INK, WHITE, ellipse, fill_stroke, rgba, rgrad, rounded_rect, shade,
                     star_path, vgrad)

GOLD = (1.0, 0.80, 0.16)


def coin(ctx, w, h, cx=None, cy=None, r=None):
    """A gold coin seen slightly from above: rim below, star embossed on the face."""
    cx = w / 2 if cx is None else cx
    r = (min(w, h) / 2 - 1.5) if r is None else r
    cy = (h / 2 - r * 0.06) if cy is None else cy
    ry = r * 0.96
    ellipse(ctx, cx, cy + r * 0.1, r, ry)
    fill_stroke(ctx, shade(GOLD, 0.65), width=r * 0.08)
    ellipse(ctx, cx, cy, r, ry)
    fill_stroke(ctx, rgrad(cx - r * 0.3, cy - r * 0.4, r * 0.1, r * 1.2,
                           [(0, (1.0, 0.97, 0.65)), (0.5, GOLD), (1, shade(GOLD, 0.8))]),
                width=r * 0.08)
    ellipse(ctx, cx, cy, r * 0.72, ry * 0.72)
    rgba(ctx, shade(GOLD, 0.75))
    ctx.set_line_width(r * 0.07)
    ctx.stroke()
    star_path(ctx, cx, cy + r * 0.03, r * 0.45, r * 0.2)
    fill_stroke(ctx, (1.0, 0.93, 0.45), line=shade(GOLD, 0.6), width=r * 0.06)
    ellipse(ctx, cx - r * 0.42, cy - r * 0.48, r * 0.2, r * 0.1)
    rgba(ctx, WHITE, 0.8)
    ctx.fill()


def coins_plaque(ctx, w, h):
    """Level-up coins display: a coin stack at the left, dark bar for the count."""
    rounded_rect(ctx, h * 0.45, h * 0.2, w - h * 0.45 - 1.5, h * 0.6, h * 0.3)
    ctx.set_source(vgrad(0, h, [(0, (0.25, 0.2, 0.45), 0.9), (1, (0.12, 0.08, 0.26), 0.9)]))
    ctx.fill_preserve()
    rgba(ctx, WHITE, 0.85)
    ctx.set_line_width(1.5)
    ctx.stroke()
    r = h * 0.3
    for k, (dx, dy) in enumerate(((0.3, 0.72), (0.62, 0.68), (0.46, 0.42))):
        coin(ctx, w, h, cx=h * dx + 2, cy=h * dy - 1, r=r)


def star(ctx, w, h):
    star_path(ctx, w / 2, h * 0.55, w / 2 - 1, w * 0.22)
    fill_stroke(ctx, vgrad(0, h, [(0, (1.0, 0.97, 0.55)), (1, (1.0, 0.70, 0.1))]), width=1.3)
    ellipse(ctx, w * 0.42, h * 0.45, 1.5, 1.0)
    rgba(ctx, WHITE, 0.9)
    ctx.fill()


def stars_particle(ctx, w, h):
    """Firework spark for additive blending: a bright star with a soft halo."""
    cx, cy = w / 2, h / 2
    ctx.arc(cx, cy, w / 2, 0, 2 * math.pi)
    ctx.set_source(rgrad(cx, cy, 0, w / 2, [(0, WHITE, 0.9), (0.25, (1, 0.9, 0.8), 0.45),
                                            (1, (1, 0.8, 0.9), 0)]))
    ctx.fill()
    for rot, length in ((0, 0.48), (math.pi / 4, 0.3)):
        star_path(ctx, cx, cy, w * length, w * 0.04, 4, rot)
        rgba(ctx, WHITE, 0.95)
        ctx.fill()


def explosion_particle(ctx, w, h):
    cx, cy = w / 2, h / 2
    ctx.arc(cx, cy, w / 2, 0, 2 * math.pi)
    ctx.set_source(rgrad(cx, cy, 0, w / 2, [(0, WHITE, 1), (0.3, (1, 0.85, 0.6), 0.8),
                                            (0.7, (1, 0.5, 0.3), 0.25), (1, (1, 0.4, 0.2), 0)]))
    ctx.fill()


def bubble(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w / 2 - 0.8
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(rgrad(cx, cy, r * 0.3, r, [(0, (0.8, 0.95, 1.0), 0.12),
                                              (0.85, (0.75, 0.9, 1.0), 0.4),
                                              (1, WHITE, 0.85)]))
    ctx.fill()
    ellipse(ctx, cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18)
    rgba(ctx, WHITE, 0.9)
    ctx.fill()


def lock(ctx, w, h):
    """Padlock over a locked board: tall shackle, gold body with a keyhole."""
    bx, by, bw, bh = 2, h * 0.42, w - 4, h * 0.55
    ctx.move_to(w * 0.25, by + 1)
    ctx.line_to(w * 0.25, h * 0.25)
    ctx.arc(w / 2, h * 0.25, w * 0.25, math.pi, 2 * math.pi)
    ctx.line_to(w * 0.75, by + 1)
    rgba(ctx, INK)
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    rgba(ctx, (0.78, 0.80, 0.88))
    ctx.set_line_width(3.4)
    ctx.stroke()
    rounded_rect(ctx, bx, by, bw, bh, 5)
    fill_stroke(ctx, vgrad(by, by + bh, [(0, (1.0, 0.9, 0.45)), (1, (0.92, 0.62, 0.1))]), width=1.8)
    ctx.arc(w / 2, by + bh * 0.4, 3, 0, 2 * math.pi)
    rgba(ctx, INK)
    ctx.fill()
    ctx.move_to(w / 2 - 1.5, by + bh * 0.45)
    ctx.line_to(w / 2 + 1.5, by + bh * 0.45)
    ctx.line_to(w / 2 + 1, by + bh * 0.75)
    ctx.line_to(w / 2 - 1, by + bh * 0.75)
    ctx.close_path()
    ctx.fill()


def beam(ctx, w, h, i):
    """Frame i of 18 of the bomb's column blast. It is stretched to many heights, so the
    picture is a vertical beam that reads well at any height: a flash (1-3), a thin
    growing ray (4-9), the full crackling column (10-17) and a fading glow (18)."""
    rnd = random.Random(i * 7919)
    cx = w / 2
    if i <= 3:
        width, alpha = 14 + i * 8, 1.0
    elif i <= 9:
        width, alpha = 8 + (i - 4) * 5, 1.0
    elif i <= 17:
        width, alpha = 38 + (i % 2) * 6, 1.0
    else:
        width, alpha = 46, 0.45
    g = cairo.LinearGradient(cx - width / 2, 0, cx + width / 2, 0)
    for off, rgb, a in ((0, (1.0, 0.6, 0.15), 0), (0.22, (1.0, 0.7, 0.2), 0.6),
                        (0.5, (1.0, 1.0, 0.9), 1), (0.78, (1.0, 0.7, 0.2), 0.6),
                        (1, (1.0, 0.6, 0.15), 0)):
        g.add_color_stop_rgba(off, rgb[0], rgb[1], rgb[2], a * alpha)
    ctx.rectangle(cx - width / 2, 0, width, h)
    ctx.set_source(g)
    ctx.fill()
    if 4 <= i <= 17:
        # a lightning thread down the middle
        ctx.move_to(cx, 0)
        y = 0
        while y < h:
            y += rnd.uniform(10, 24)
            ctx.line_to(cx + rnd.uniform(-width * 0.22, width * 0.22), min(y, h))
        rgba(ctx, WHITE, 0.95)
        ctx.set_line_width(1.6)
        ctx.stroke()
    n = 6 if i <= 3 else 14
    for _ in range(n):
        sx = cx + rnd.uniform(-w * 0.42, w * 0.42)
        sy = rnd.uniform(4, h - 4)
        sr = rnd.uniform(1.5, 3.5)
        star_path(ctx, sx, sy, sr * 1.6, sr * 0.5, 4, rnd.uniform(0, 1))
        rgba(ctx, (1.0, 0.95, 0.6), 0.9 * alpha)
        ctx.fill()


def time_warning(ctx, w, h, i):
    """Clock warning: a red ring that pulses outward with small alarm ticks."""
    cx, cy = w / 2, h / 2
    t = (i - 1) / 2
    r = 10 + 3 * t
    ctx.arc(cx, cy, r + 3, 0, 2 * math.pi)
    ctx.set_source(rgrad(cx, cy, r - 4, r + 6, [(0, (1, 0.2, 0.2), 0), (0.5, (1, 0.25, 0.2), 0.5),
                                                (1, (1, 0.2, 0.2), 0)]))
    ctx.fill()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    rgba(ctx, (1.0, 0.25, 0.22), 1 - 0.35 * t)
    ctx.set_line_width(3.2 - t)
    ctx.stroke()
    for k in range(8):
        a = k * math.pi / 4 + t * 0.3
        r0, r1 = r + 3, r + 5.5 + 1.5 * t
        ctx.move_to(cx + r0 * math.cos(a), cy + r0 * math.sin(a))
        ctx.line_to(cx + r1 * math.cos(a), cy + r1 * math.sin(a))
    rgba(ctx, (1.0, 0.85, 0.3), 1 - 0.4 * t)
    ctx.set_line_width(2)
    ctx.stroke()
