"""Buttons with labels, title texts, pop-up panels, toggles, strips and HUD bars."""
import math

from .common import (BUTTON, INK, ROUNDED, WHITE, fill_stroke, gloss, rgba, rounded_rect,
                     shade, text, vgrad)

LABEL_COLOURS = {
    "orange": (1.0, 0.55, 0.10), "green": (0.30, 0.78, 0.20), "blue": (0.25, 0.55, 1.0),
    "red": (0.95, 0.22, 0.25), "purple": (0.62, 0.36, 0.95), "ink": None,
}


def label_button(ctx, w, h, label, colour, pressed=False):
    """A rounded candy panel with its label; the pressed look is darker and sits lower."""
    base = BUTTON[colour]
    if pressed:
        base = shade(base, 0.72)
    depth = 1.5 if pressed else 3.5
    x, y, bw, bh = 1.5, 1.5 + (3.5 - depth), w - 3, h - 3 - 3.5
    r = min(bh * 0.45, 16)
    rounded_rect(ctx, x, y + depth, bw, bh, r)
    fill_stroke(ctx, shade(base, 0.6), width=2.0)
    rounded_rect(ctx, x, y, bw, bh, r)
    fill_stroke(ctx, vgrad(y, y + bh, [(0, shade(base, 1.35)), (0.55, base),
                                       (1, shade(base, 0.85))]), width=2.0)
    gloss(ctx, x, y, bw, bh, r, 0.28 if pressed else 0.45)
    text(ctx, label, w / 2, y + bh / 2, bh * 0.5, max_w=bw - 16, max_h=bh * 0.55,
         fill=WHITE if not pressed else shade(WHITE, 0.88), ow=1.6)


def label_image(ctx, w, h, label, colour):
    """A heading drawn as outlined text filling its box."""
    rgb = LABEL_COLOURS[colour]
    if rgb is None:
        text(ctx, label, w / 2, h / 2, h, max_w=w - 3, max_h=h * 0.72, fill=INK,
             outline=WHITE, ow=0.9, shadow=False)
        return

    def grad(top, bottom):
        return vgrad(top, bottom, [(0, shade(rgb, 1.7)), (0.5, shade(rgb, 1.25)), (1, rgb)])
    ow = max(1.2, h * 0.07)
    text(ctx, label, w / 2, h / 2 - h * 0.03, h, max_w=w - 2 * ow - 3, max_h=h * 0.68,
         fill=grad, ow=ow)


PANEL_FACES = {
    "cream": ((1.0, 0.98, 0.92), (1.0, 0.90, 0.74), (1.0, 0.62, 0.30)),
    "lilac": ((0.97, 0.95, 1.0), (0.85, 0.80, 0.98), (0.55, 0.40, 0.90)),
    "dark": ((0.22, 0.18, 0.40), (0.12, 0.10, 0.26), (0.55, 0.45, 0.95)),
}


def panel(ctx, w, h, face, ribbon=None):
    """A pop-up panel: dark outline, coloured rim, soft face and a few polka dots."""
    top_c, bottom_c, rim = PANEL_FACES[face]
    alpha = 0.93 if face == "dark" else 1.0
    r = 20
    rounded_rect(ctx, 2, 4, w - 4, h - 5, r)
    rgba(ctx, INK, 0.35)
    ctx.fill()
    rounded_rect(ctx, 1.5, 1.5, w - 3, h - 5, r)
    fill_stroke(ctx, vgrad(0, h, [(0, shade(rim, 1.2)), (1, shade(rim, 0.85))]), width=2.5)
    rounded_rect(ctx, 8, 8, w - 16, h - 18, r - 6)
    ctx.set_source(vgrad(8, h - 10, [(0, top_c, alpha), (1, bottom_c, alpha)]))
    ctx.fill_preserve()
    rgba(ctx, shade(rim, 0.7), 0.8)
    ctx.set_line_width(1.2)
    ctx.stroke()
    ctx.save()
    rounded_rect(ctx, 8, 8, w - 16, h - 18, r - 6)
    ctx.clip()
    dot = WHITE if face != "dark" else (0.6, 0.55, 1.0)
    for j in range(0, int(h / 22) + 1):
        for i in range(0, int(w / 22) + 1):
            ctx.arc(14 + i * 22 + (11 if j % 2 else 0), 14 + j * 22, 2.2, 0, 2 * math.pi)
            rgba(ctx, dot, 0.35 if face != "dark" else 0.12)
            ctx.fill()
    ctx.restore()
    if ribbon:
        ribbon_band(ctx, w / 2, 22, w * 0.72, 30, ribbon)


def ribbon_band(ctx, cx, cy, bw, bh, label, rgb=(0.95, 0.28, 0.38)):
    x0, x1 = cx - bw / 2, cx + bw / 2
    for sx in (-1, 1):
        ex = x0 if sx < 0 else x1
        ctx.move_to(ex, cy - bh * 0.3)
        ctx.line_to(ex + sx * bh * 0.55, cy - bh * 0.3)
        ctx.line_to(ex + sx * bh * 0.3, cy + bh * 0.2)
        ctx.line_to(ex + sx * bh * 0.55, cy + bh * 0.6)
        ctx.line_to(ex, cy + bh * 0.6)
        ctx.close_path()
        fill_stroke(ctx, shade(rgb, 0.7), width=1.6)
    ctx.move_to(x0, cy - bh / 2)
    ctx.curve_to(cx - bw * 0.2, cy - bh / 2 - 3, cx + bw * 0.2, cy - bh / 2 - 3, x1, cy - bh / 2)
    ctx.line_to(x1, cy + bh / 2 - 2)
    ctx.curve_to(cx + bw * 0.2, cy + bh / 2 - 5, cx - bw * 0.2, cy + bh / 2 - 5, x0, cy + bh / 2 - 2)
    ctx.close_path()
    fill_stroke(ctx, vgrad(cy - bh / 2, cy + bh / 2, [(0, shade(rgb, 1.3)), (1, rgb)]), width=1.8)
    text(ctx, label, cx, cy - 1.5, bh * 0.6, max_w=bw - 14, max_h=bh * 0.55, ow=1.4)


def ribbon_header(ctx, w, h):
    ribbon_band(ctx, w / 2, h / 2 + 1, w - 2 * h * 0.6, h - 2, "Leaderboard",
                rgb=(0.30, 0.55, 0.95))


def toggle(ctx, w, h, on):
    """A switch: green with its knob right when on, grey with its knob left when off."""
    base = BUTTON["green"] if on else BUTTON["grey"]
    r = (h - 3) / 2
    rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, r)
    fill_stroke(ctx, vgrad(0, h, [(0, shade(base, 0.8)), (1, shade(base, 1.2))]), width=1.6)
    kx = w - 1.5 - r if on else 1.5 + r
    ctx.arc(kx, h / 2, r - 1.5, 0, 2 * math.pi)
    fill_stroke(ctx, vgrad(0, h, [(0, WHITE), (1, (0.85, 0.85, 0.92))]), width=1.4)
    tx = (1.5 + (w - 3 - 2 * r) / 2) if on else (w - 1.5 - (w - 3 - 2 * r) / 2)
    text(ctx, "ON" if on else "OFF", tx, h / 2, h * 0.55, max_w=w - 2 * r - 10, ow=1.1,
         shadow=False)


def divider(ctx, w, h):
    import cairo
    g = cairo.LinearGradient(0, 0, w, 0)
    for off, a in ((0, 0), (0.15, 0.55), (0.85, 0.55), (1, 0)):
        g.add_color_stop_rgba(off, 0.55, 0.35, 0.25, a)
    ctx.rectangle(0, 0, w, h * 0.55)
    ctx.set_source(g)
    ctx.fill()
    g2 = cairo.LinearGradient(0, 0, w, 0)
    for off, a in ((0, 0), (0.15, 0.9), (0.85, 0.9), (1, 0)):
        g2.add_color_stop_rgba(off, 1, 1, 1, a)
    ctx.rectangle(0, h * 0.55, w, h * 0.45)
    ctx.set_source(g2)
    ctx.fill()


def score_strip(ctx, w, h):
    rounded_rect(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    ctx.set_source(vgrad(0, h, [(0, WHITE, 0.95), (1, (0.90, 0.88, 1.0), 0.95)]))
    ctx.fill_preserve()
    rgba(ctx, (0.55, 0.40, 0.90))
    ctx.set_line_width(1.2)
    ctx.stroke()


def _dark_bar(ctx, x, y, w, h, r=None):
    r = (h / 2) if r is None else r
    rounded_rect(ctx, x, y, w, h, r)
    ctx.set_source(vgrad(y, y + h, [(0, (0.25, 0.20, 0.45), 0.88), (1, (0.12, 0.08, 0.26), 0.88)]))
    ctx.fill_preserve()
    rgba(ctx, WHITE, 0.85)
    ctx.set_line_width(1.5)
    ctx.stroke()


def coin_bar(ctx, w, h):
    _dark_bar(ctx, 1, 1, w - 2, h - 2)


def timer_bar(ctx, w, h):
    """Dark pill for the round clock, a small stopwatch at its left."""
    _dark_bar(ctx, 1, 1, w - 2, h - 2)
    cx, cy, r = h / 2 + 1, h / 2 + 0.5, h * 0.3
    ctx.rectangle(cx - 1.8, cy - r - 3.5, 3.6, 2.5)
    fill_stroke(ctx, (1.0, 0.85, 0.2), width=0.8)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    fill_stroke(ctx, WHITE, width=1.2)
    ctx.move_to(cx, cy)
    ctx.line_to(cx, cy - r * 0.7)
    ctx.move_to(cx, cy)
    ctx.line_to(cx + r * 0.5, cy + r * 0.2)
    rgba(ctx, INK)
    ctx.set_line_width(1.2)
    ctx.stroke()


def level_frame(ctx, w, h):
    """Score frame: a progress slot in the upper part, room for the score below."""
    _dark_bar(ctx, 1, 1, w - 2, h - 2, r=9)
    rounded_rect(ctx, 5, 4, w - 10, 14, 5)
    rgba(ctx, (0.05, 0.03, 0.12), 0.9)
    ctx.fill_preserve()
    rgba(ctx, WHITE, 0.5)
    ctx.set_line_width(0.8)
    ctx.stroke()


def level_fill(ctx, w, h):
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(vgrad(0, h, [(0, (0.75, 1.0, 0.45)), (0.45, (0.35, 0.85, 0.20)),
                                (1, (0.15, 0.55, 0.12))]))
    ctx.fill()
    ctx.rectangle(0, h * 0.12, w, h * 0.18)
    rgba(ctx, WHITE, 0.5)
    ctx.fill()


__all__ = ["label_button", "label_image", "panel", "toggle", "divider", "score_strip",
           "ribbon_header", "coin_bar", "timer_bar", "level_frame", "level_fill", "ROUNDED"]
