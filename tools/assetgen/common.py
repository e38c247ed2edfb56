"""Drawing helpers shared by every image: palette, shapes, gradients, outlined text.

All drawing happens in content units; the canvas is scaled so one content unit is
`scale` pixels (2 for the normal images, 1 for the few 1x twins).
"""
import math

import cairo

# Fonts as fontconfig family names; the same files are copied into assets/fonts/.
ROUNDED = "Comfortaa"
HAND = "Humor Sans"
SANS = "Liberation Sans"

INK = (0.17, 0.11, 0.30)          # the outline colour of everything
WHITE = (1.0, 1.0, 1.0)

# Monster colours: distinct hue and distinct lightness, so they also differ in grey.
MONSTER = {
    "red": (0.93, 0.22, 0.25),
    "green": (0.30, 0.78, 0.27),
    "blue": (0.20, 0.42, 0.92),
    "yellow": (1.00, 0.84, 0.16),
}

BUTTON = {
    "green": (0.33, 0.80, 0.25),
    "orange": (1.00, 0.58, 0.13),
    "blue": (0.22, 0.56, 0.95),
    "purple": (0.62, 0.36, 0.90),
    "red": (0.93, 0.25, 0.28),
    "teal": (0.15, 0.75, 0.80),
    "sand": (0.90, 0.68, 0.28),
    "night": (0.30, 0.30, 0.72),
    "pumpkin": (0.96, 0.47, 0.10),
    "grey": (0.55, 0.60, 0.70),
    "pink": (0.97, 0.40, 0.65),
}


def shade(rgb, k):
    """k < 1 darkens, k > 1 lightens toward white."""
    if k <= 1:
        return tuple(c * k for c in rgb)
    t = k - 1
    return tuple(c + (1 - c) * t for c in rgb)


def new_canvas(w, h, scale):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(w * scale), round(h * scale))
    ctx = cairo.Context(surf)
    ctx.scale(scale, scale)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surf, ctx


def rgba(ctx, rgb, a=1.0):
    ctx.set_source_rgba(rgb[0], rgb[1], rgb[2], a)


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def vgrad(y0, y1, stops):
    g = cairo.LinearGradient(0, y0, 0, y1)
    for off, rgb, *a in stops:
        g.add_color_stop_rgba(off, rgb[0], rgb[1], rgb[2], a[0] if a else 1.0)
    return g


def rgrad(cx, cy, r0, r1, stops):
    g = cairo.RadialGradient(cx, cy, r0, cx, cy, r1)
    for off, rgb, *a in stops:
        g.add_color_stop_rgba(off, rgb[0], rgb[1], rgb[2], a[0] if a else 1.0)
    return g


def star_path(ctx, cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    ctx.new_sub_path()
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = rot + k * math.pi / points
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        if k == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()


def fill_stroke(ctx, fill, line=INK, width=1.5):
    """Fill the current path with `fill` (colour tuple or pattern), then outline it."""
    if isinstance(fill, tuple):
        rgba(ctx, fill)
    else:
        ctx.set_source(fill)
    ctx.fill_preserve()
    rgba(ctx, line)
    ctx.set_line_width(width)
    ctx.stroke()


def gloss(ctx, x, y, w, h, r, alpha=0.35):
    """A soft highlight over the upper half of a rounded shape."""
    rounded_rect(ctx, x + w * 0.06, y + h * 0.08, w * 0.88, h * 0.42, r * 0.8)
    ctx.set_source(vgrad(y, y + h * 0.5, [(0, WHITE, alpha), (1, WHITE, 0.05)]))
    ctx.fill()


def set_font(ctx, family, size, bold=True):
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)


def fit_font(ctx, text, family, size, max_w, max_h=None, bold=True):
    """Largest size <= `size` at which `text` fits in max_w (and max_h by ink height)."""
    while size > 4:
        set_font(ctx, family, size, bold)
        xb, yb, tw, th, _, _ = ctx.text_extents(text)
        if tw <= max_w and (max_h is None or th <= max_h):
            break
        size -= 0.5
    return size


def text(ctx, s, cx, cy, size, family=ROUNDED, fill=WHITE, outline=INK, ow=None,
         max_w=None, max_h=None, bold=True, shadow=True, align="center"):
    """Outlined text centred on (cx, cy) by its ink box; `fill` may be a pattern factory
    taking (top, bottom) of the ink box."""
    if max_w:
        size = fit_font(ctx, s, family, size, max_w, max_h, bold)
    set_font(ctx, family, size, bold)
    xb, yb, tw, th, xa, _ = ctx.text_extents(s)
    x = cx - tw / 2 - xb if align == "center" else cx - xb
    y = cy - th / 2 - yb
    ow = size * 0.18 if ow is None else ow
    if shadow and outline is not None:
        ctx.move_to(x, y + size * 0.08)
        ctx.text_path(s)
        rgba(ctx, outline, 0.45)
        ctx.set_line_width(ow * 2)
        ctx.stroke_preserve()
        ctx.fill()
    ctx.move_to(x, y)
    ctx.text_path(s)
    if outline is not None:
        rgba(ctx, outline)
        ctx.set_line_width(ow * 2)
        ctx.stroke_preserve()
    if callable(fill):
        ctx.set_source(fill(y + yb, y + yb + th))
    else:
        rgba(ctx, fill)
    ctx.fill()
    return size


def plain_text(ctx, s, x, y, size, family=SANS, rgb=INK, bold=False, align="left"):
    """Unoutlined text with its baseline at y; align left/center."""
    set_font(ctx, family, size, bold)
    xb, yb, tw, th, xa, _ = ctx.text_extents(s)
    if align == "center":
        x = x - xa / 2
    ctx.move_to(x, y)
    rgba(ctx, rgb)
    ctx.show_text(s)
    return xa


def wrap(ctx, s, family, size, max_w, bold=False):
    set_font(ctx, family, size, bold)
    lines, cur = [], ""
    for word in s.split():
        trial = (cur + " " + word).strip()
        if ctx.text_extents(trial)[4] <= max_w or not cur:
            cur = trial
        else:
            lines.append(cur)
            cur = word
    if cur:
        lines.append(cur)
    return lines


def paragraph(ctx, s, x, y, max_w, size, family=SANS, rgb=INK, bold=False, leading=1.25,
              align="left"):
    """Word-wrapped text starting with its first baseline at y; returns the y after it."""
    for line in wrap(ctx, s, family, size, max_w, bold):
        if align == "center":
            plain_text(ctx, line, x + max_w / 2, y, size, family, rgb, bold, "center")
        else:
            plain_text(ctx, line, x, y, size, family, rgb, bold)
        y += size * leading
    return y


def ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
