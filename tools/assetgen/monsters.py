"""The monsters: coloured bodies with a shape mark each, the shared face frames,
the special monster (and its pumpkin cousin) and the effect frames drawn over pieces."""
import math

from .common import (INK, MONSTER, WHITE, ellipse, fill_stroke, rgba, rgrad, shade,
                     star_path)

CX, CY, R = 18.5, 27.5, 15.0   # body centre and radius in a 37 x 45 piece


def _body(ctx, rgb, cx=CX, cy=CY, r=R):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    fill_stroke(ctx, rgrad(cx - r * 0.35, cy - r * 0.4, r * 0.1, r * 1.1,
                           [(0, shade(rgb, 1.45)), (0.55, rgb), (1, shade(rgb, 0.72))]),
                width=1.6)
    # belly patch and a soft shine keep the look cartoonish
    ellipse(ctx, cx, cy + r * 0.45, r * 0.55, r * 0.38)
    rgba(ctx, shade(rgb, 1.3), 0.55)
    ctx.fill()
    ellipse(ctx, cx - r * 0.42, cy - r * 0.5, r * 0.28, r * 0.16)
    rgba(ctx, WHITE, 0.55)
    ctx.fill()


def box(ctx, w, h, colour):
    """A monster body. Each colour carries its own mark for colour-blind players:
    red has pointed horns, green a leaf sprout, blue round ears, yellow a star antenna."""
    rgb = MONSTER[colour]
    dark = shade(rgb, 0.72)
    if colour == "blue":
        for ex in (6.0, 31.0):
            ctx.arc(ex, 15.5, 5.2, 0, 2 * math.pi)
            fill_stroke(ctx, rgb, width=1.6)
            ctx.arc(ex, 15.5, 2.6, 0, 2 * math.pi)
            rgba(ctx, shade(rgb, 1.5))
            ctx.fill()
    if colour == "red":
        for sx in (-1, 1):
            bx = CX + sx * 8.5
            ctx.move_to(bx - 4.2, 16.5)
            ctx.curve_to(bx - 2.5, 10, bx + sx * 1.5, 5, bx + sx * 3.2, 1.8)
            ctx.curve_to(bx + sx * 3.6, 7, bx + 4.0, 11, bx + 4.2, 16.5)
            ctx.close_path()
            fill_stroke(ctx, (1.0, 0.93, 0.78), width=1.4)
    if colour == "green":
        ctx.move_to(CX, 13.5)
        ctx.curve_to(CX, 9, CX + 1.5, 7, CX + 3, 5.5)
        rgba(ctx, INK)
        ctx.set_line_width(1.6)
        ctx.stroke()
        ctx.move_to(CX + 2.6, 6)
        ctx.curve_to(CX + 4, 0.5, CX + 11, 0.5, CX + 13, 2.5)
        ctx.curve_to(CX + 11, 8, CX + 5, 9, CX + 2.6, 6)
        ctx.close_path()
        fill_stroke(ctx, (0.55, 0.92, 0.30), width=1.3)
        ctx.move_to(CX + 3.5, 5.5)
        ctx.line_to(CX + 10.5, 3)
        rgba(ctx, (0.20, 0.50, 0.15))
        ctx.set_line_width(0.8)
        ctx.stroke()
    if colour == "yellow":
        ctx.move_to(CX, 13.5)
        ctx.curve_to(CX - 1, 10, CX + 1, 9, CX, 7.5)
        rgba(ctx, INK)
        ctx.set_line_width(1.6)
        ctx.stroke()
        star_path(ctx, CX, 5.2, 5.2, 2.3)
        fill_stroke(ctx, (1.0, 0.55, 0.12), width=1.2)
    _body(ctx, rgb)
    # little feet
    for fx in (-6.5, 6.5):
        ellipse(ctx, CX + fx, 42.0, 4.2, 2.4)
        fill_stroke(ctx, dark, width=1.2)


EYE_Y = 25.5
EYES = (12.8, 24.2)


def _eye_open(ctx, ex, look=0.0):
    ellipse(ctx, ex, EYE_Y, 4.3, 5.0)
    fill_stroke(ctx, WHITE, width=1.2)
    ctx.arc(ex + look, EYE_Y + 1.0, 2.3, 0, 2 * math.pi)
    rgba(ctx, INK)
    ctx.fill()
    ctx.arc(ex + look - 0.8, EYE_Y - 0.2, 0.8, 0, 2 * math.pi)
    rgba(ctx, WHITE)
    ctx.fill()


def _eye_half(ctx, ex):
    ctx.save()
    ctx.rectangle(ex - 6, EYE_Y, 12, 8)
    ctx.clip()
    ellipse(ctx, ex, EYE_Y, 4.3, 5.0)
    fill_stroke(ctx, WHITE, width=1.2)
    ctx.arc(ex, EYE_Y + 1.6, 2.0, 0, 2 * math.pi)
    rgba(ctx, INK)
    ctx.fill()
    ctx.restore()
    ctx.move_to(ex - 4.8, EYE_Y)
    ctx.line_to(ex + 4.8, EYE_Y)
    rgba(ctx, INK)
    ctx.set_line_width(1.5)
    ctx.stroke()


def _eye_closed(ctx, ex):
    ctx.move_to(ex - 4.0, EYE_Y + 0.5)
    ctx.curve_to(ex - 2, EYE_Y + 3.2, ex + 2, EYE_Y + 3.2, ex + 4.0, EYE_Y + 0.5)
    rgba(ctx, INK)
    ctx.set_line_width(1.6)
    ctx.stroke()


def _smile(ctx):
    ctx.move_to(13.2, 32.2)
    ctx.curve_to(15, 38.2, 22, 38.2, 23.8, 32.2)
    ctx.close_path()
    fill_stroke(ctx, (0.45, 0.10, 0.18), width=1.3)
    ctx.save()
    ctx.move_to(13.2, 32.2)
    ctx.curve_to(15, 38.2, 22, 38.2, 23.8, 32.2)
    ctx.close_path()
    ctx.clip()
    ellipse(ctx, 18.5, 37.0, 3.6, 2.2)
    rgba(ctx, (1.0, 0.45, 0.55))
    ctx.fill()
    ctx.restore()


def _mouth_o(ctx):
    ellipse(ctx, 18.5, 34.2, 3.6, 3.8)
    fill_stroke(ctx, (0.45, 0.10, 0.18), width=1.3)
    ellipse(ctx, 18.5, 36.3, 2.2, 1.3)
    rgba(ctx, (1.0, 0.45, 0.55))
    ctx.fill()


def _cheeks(ctx):
    for cx in (8.2, 28.8):
        ellipse(ctx, cx, 31.5, 2.6, 1.6)
        rgba(ctx, (1.0, 0.45, 0.55), 0.55)
        ctx.fill()


def face(ctx, w, h, frame):
    """The face over every body: 1 open, 2 half blink, 3 closed, 4 mouth open."""
    _cheeks(ctx)
    for ex in EYES:
        {1: _eye_open, 2: _eye_half, 3: _eye_closed, 4: _eye_open}[frame](ctx, ex)
    if frame == 4:
        _mouth_o(ctx)
    else:
        _smile(ctx)


def _rainbow(cx, cy, r):
    return rgrad(cx - r * 0.3, cy - r * 0.4, r * 0.05, r * 1.1,
                 [(0, (1.0, 1.0, 0.85)), (0.35, (1.0, 0.55, 0.85)),
                  (0.7, (0.62, 0.38, 0.95)), (1, (0.35, 0.22, 0.70))])


def _glow(ctx, cx, cy, r, rgb, a=0.7):
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.set_source(rgrad(cx, cy, 0, r, [(0, rgb, a), (1, rgb, 0)]))
    ctx.fill()


def special(ctx, w, h):
    """The special monster: a rainbow body with a crown and sparkles."""
    _glow(ctx, CX, CY, 18.5, (1.0, 0.95, 0.5), 0.9)
    ctx.move_to(CX - 8, 15)
    for px, py in ((CX - 9, 5), (CX - 4, 10), (CX, 3), (CX + 4, 10), (CX + 9, 5), (CX + 8, 15)):
        ctx.line_to(px, py)
    ctx.close_path()
    fill_stroke(ctx, (1.0, 0.82, 0.15), width=1.3)
    for px, py in ((CX - 9, 5), (CX, 3), (CX + 9, 5)):
        ctx.arc(px, py, 1.4, 0, 2 * math.pi)
        rgba(ctx, (1.0, 0.3, 0.4))
        ctx.fill()
    ctx.arc(CX, CY, R, 0, 2 * math.pi)
    fill_stroke(ctx, _rainbow(CX, CY, R), width=1.6)
    face(ctx, w, h, 1)
    for sx, sy, sr in ((4, 8, 3.0), (33, 10, 2.5), (33, 40, 2.2), (4, 40, 2.0)):
        star_path(ctx, sx, sy, sr, sr * 0.35, 4)
        rgba(ctx, WHITE)
        ctx.fill()


def burst(ctx, w, h, t, core, rays, ring):
    """One frame of an activation flash; t from 0 (start) to 1 (end)."""
    cx, cy = w / 2, h / 2
    m = min(w, h) / 2
    _glow(ctx, cx, cy, m * (0.5 + 0.6 * t), core, 0.95 * (1 - t * 0.7))
    n = 10
    for k in range(n):
        a = k * 2 * math.pi / n + t * 0.6
        r0, r1 = m * (0.25 + 0.5 * t), m * (0.65 + 0.4 * t)
        ctx.move_to(cx + r0 * math.cos(a - 0.12), cy + r0 * math.sin(a - 0.12))
        ctx.line_to(cx + r1 * math.cos(a), cy + r1 * math.sin(a))
        ctx.line_to(cx + r0 * math.cos(a + 0.12), cy + r0 * math.sin(a + 0.12))
        ctx.close_path()
        rgba(ctx, rays, 1 - t * 0.6)
        ctx.fill()
    ctx.arc(cx, cy, m * (0.35 + 0.6 * t), 0, 2 * math.pi)
    rgba(ctx, ring, 1 - t * 0.5)
    ctx.set_line_width(m * (0.18 - 0.1 * t))
    ctx.stroke()
    for k in range(6):
        a = k * math.pi / 3 + 0.5
        rr = m * (0.5 + 0.45 * t)
        star_path(ctx, cx + rr * math.cos(a), cy + rr * math.sin(a), m * 0.16, m * 0.06, 4)
        rgba(ctx, WHITE, 1 - t * 0.5)
        ctx.fill()


def special_frame(ctx, w, h, i):
    burst(ctx, w, h, (i - 1) / 2, (1.0, 0.95, 0.7), (1.0, 0.6, 0.9), (0.65, 0.4, 1.0))


def pumpkin(ctx, w, h):
    """The halloween special monster: a grinning pumpkin with a witch's hat."""
    cx, cy = w / 2, h * 0.6
    _glow(ctx, cx, cy, w * 0.5, (1.0, 0.6, 0.1), 0.8)
    orange = (1.0, 0.55, 0.10)
    for dx, rx in ((-9, 11), (9, 11), (0, 12)):
        ellipse(ctx, cx + dx, cy, rx, 16)
        fill_stroke(ctx, rgrad(cx + dx - 3, cy - 6, 1, 17,
                               [(0, (1.0, 0.78, 0.35)), (1, shade(orange, 0.8))]), width=1.5)
    # hat
    ctx.move_to(cx - 17, cy - 12)
    ctx.curve_to(cx - 6, cy - 16, cx + 6, cy - 16, cx + 17, cy - 12)
    ctx.curve_to(cx + 8, cy - 9, cx - 8, cy - 9, cx - 17, cy - 12)
    fill_stroke(ctx, (0.36, 0.18, 0.50), width=1.4)
    ctx.move_to(cx - 8, cy - 13.5)
    ctx.curve_to(cx - 4, cy - 24, cx + 2, cy - 30, cx + 11, cy - 30)
    ctx.curve_to(cx + 5, cy - 26, cx + 6, cy - 20, cx + 8, cy - 13.5)
    ctx.close_path()
    fill_stroke(ctx, (0.42, 0.22, 0.58), width=1.4)
    ctx.rectangle(cx - 7.5, cy - 17, 15, 3)
    fill_stroke(ctx, (0.45, 0.85, 0.30), width=1.0)
    # carved face glowing from inside
    lit = (1.0, 0.95, 0.45)
    for sx in (-1, 1):
        ctx.move_to(cx + sx * 3, cy - 1)
        ctx.line_to(cx + sx * 10, cy - 1)
        ctx.line_to(cx + sx * 6.5, cy - 7)
        ctx.close_path()
        fill_stroke(ctx, lit, width=1.2)
    ctx.move_to(cx - 11, cy + 4)
    for k, (px, py) in enumerate(((-7, 8), (-4, 5.5), (-1, 9), (2, 5.5), (5, 9), (8, 5.5),
                                  (11, 4), (6, 12), (-6, 12))):
        ctx.line_to(cx + px, cy + py)
    ctx.close_path()
    fill_stroke(ctx, lit, width=1.2)


def hallow_frame(ctx, w, h, i):
    t = {2: 0.0, 3: 0.5, 5: 1.0}[i]
    burst(ctx, w, h, t, (1.0, 0.85, 0.4), (1.0, 0.5, 0.1), (0.55, 0.25, 0.75))
    cx, cy = w / 2, h / 2
    for k in range(3):
        a = k * 2 * math.pi / 3 + t * 2
        r = w * (0.2 + 0.25 * t)
        _bat(ctx, cx + r * math.cos(a), cy + r * math.sin(a), 4 + 3 * t)


def _bat(ctx, x, y, s):
    ctx.move_to(x, y)
    ctx.curve_to(x - s * 0.5, y - s * 0.6, x - s, y - s * 0.4, x - s * 1.6, y - s * 0.5)
    ctx.curve_to(x - s * 1.2, y, x - s * 0.9, y + s * 0.1, x - s * 0.6, y + s * 0.4)
    ctx.curve_to(x - s * 0.3, y + s * 0.1, x, y + s * 0.3, x, y + s * 0.3)
    ctx.curve_to(x, y + s * 0.3, x + s * 0.3, y + s * 0.1, x + s * 0.6, y + s * 0.4)
    ctx.curve_to(x + s * 0.9, y + s * 0.1, x + s * 1.2, y, x + s * 1.6, y - s * 0.5)
    ctx.curve_to(x + s, y - s * 0.4, x + s * 0.5, y - s * 0.6, x, y)
    rgba(ctx, (0.15, 0.08, 0.22))
    ctx.fill()


def tap_frame(ctx, w, h, colour, i):
    """A pop-ring in the piece's colour, five frames from flash to fade."""
    t = (i - 1) / 4
    rgb = MONSTER[colour]
    cx, cy = w / 2, h / 2 + 2
    if i == 1:
        _glow(ctx, cx, cy, 16, shade(rgb, 1.6), 0.9)
    ctx.arc(cx, cy, 7 + 10 * t, 0, 2 * math.pi)
    rgba(ctx, rgb, 1 - 0.6 * t)
    ctx.set_line_width(5 - 3 * t)
    ctx.stroke()
    ctx.arc(cx, cy, 7 + 10 * t, 0, 2 * math.pi)
    rgba(ctx, WHITE, 0.8 - 0.7 * t)
    ctx.set_line_width(1.2)
    ctx.stroke()
    for k in range(8):
        a = k * math.pi / 4 + 0.3
        r = 8 + 10 * t
        pr = 2.6 * (1 - 0.6 * t)
        ctx.arc(cx + r * math.cos(a), cy + r * math.sin(a), pr, 0, 2 * math.pi)
        rgba(ctx, shade(rgb, 0.85 if k % 2 else 1.4), 1 - 0.5 * t)
        ctx.fill()


def hint_frame(ctx, w, h, i):
    """A white-gold twinkle that grows, turns and fades over eight frames."""
    s = (0.45, 0.75, 1.0, 0.85, 0.65, 0.8, 0.5, 0.25)[i - 1]
    cx, cy = w / 2, h / 2
    _glow(ctx, cx, cy, 16 * s, (1.0, 0.95, 0.55), 0.8)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(i * 0.18)
    star_path(ctx, 0, 0, 15 * s, 3.0 * s, 4, 0)
    rgba(ctx, (1.0, 0.97, 0.75))
    ctx.fill_preserve()
    rgba(ctx, (1.0, 0.75, 0.15))
    ctx.set_line_width(0.8)
    ctx.stroke()
    ctx.restore()
    for k, (dx, dy) in enumerate(((-11, -13), (12, -10), (10, 14))):
        ss = (0.5 + 0.5 * math.sin(i * 1.3 + k * 2)) * 4
        star_path(ctx, cx + dx, cy + dy, ss, ss * 0.3, 4, 0)
        rgba(ctx, WHITE, 0.9)
        ctx.fill()
