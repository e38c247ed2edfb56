#!/usr/bin/python3
"""Lays every image of the manifest out on a few PNG sheets, each with its path as caption,
so the whole set can be judged at a glance.

    /usr/bin/python3 tools/contact_sheet.py [OUT_DIR]      (default /tmp/contact)
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
MANIFEST = os.path.join(ROOT, "tools", "asset_manifest.tsv")
FONT = os.path.join(ASSETS, "fonts", "sans.ttf")
COLS = 8
SHEET_W = 1600


def images():
    out = []
    with open(MANIFEST, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            path, kind, w, h = line.rstrip("\n").split("\t")
            if kind == "image":
                out.append((path, int(w), int(h)))
    return out


def checker(w, h, step=8):
    bg = Image.new("RGBA", (w, h), (200, 200, 210, 255))
    d = ImageDraw.Draw(bg)
    for y in range(0, h, step):
        for x in range(0, w, step):
            if (x // step + y // step) % 2:
                d.rectangle([x, y, x + step - 1, y + step - 1], fill=(235, 235, 240, 255))
    return bg


def caption_lines(font, label, width):
    lines = []
    while label:
        cut = len(label)
        while cut > 1 and font.getlength(label[:cut]) > width:
            cut -= 1
        lines.append(label[:cut])
        label = label[cut:]
    return lines


def sheet(items, cell_w, cell_h, title, out_path):
    font = ImageFont.truetype(FONT, 13)
    cols = max(1, SHEET_W // cell_w)
    rows = (len(items) + cols - 1) // cols
    cap = 50
    img = Image.new("RGBA", (cols * cell_w, rows * (cell_h + cap) + 30), (60, 56, 80, 255))
    d = ImageDraw.Draw(img)
    d.text((8, 6), title, font=font, fill=(255, 255, 255, 255))
    for n, (path, w, h) in enumerate(items):
        x0 = (n % cols) * cell_w
        y0 = 30 + (n // cols) * (cell_h + cap)
        pic = Image.open(os.path.join(ASSETS, path)).convert("RGBA")
        k = min((cell_w - 10) / pic.width, (cell_h - 10) / pic.height, 2.0)
        pic = pic.resize((max(1, round(pic.width * k)), max(1, round(pic.height * k))),
                         Image.LANCZOS)
        px, py = x0 + (cell_w - pic.width) // 2, y0 + (cell_h - pic.height) // 2
        img.alpha_composite(checker(pic.width, pic.height), (px, py))
        img.alpha_composite(pic, (px, py))
        label = f"{path}  {w}x{h}"
        for k, part in enumerate(caption_lines(font, label, cell_w - 8)[:3]):
            d.text((x0 + 4, y0 + cell_h + 2 + 15 * k), part, font=font, fill=(255, 255, 255, 255))
    img.convert("RGB").save(out_path)
    print(out_path)


def _put(canvas, path, cx, cy, w, h):
    """Paste an asset centred at content (cx, cy) shown w x h, on a 2x canvas."""
    pic = Image.open(os.path.join(ASSETS, path)).convert("RGBA").resize((w * 2, h * 2),
                                                                         Image.LANCZOS)
    canvas.alpha_composite(pic, (round((cx - w / 2) * 2), round((cy - h / 2) * 2)))


def board_mock(bg):
    """A board as a player sees it: background, HUD, the 7 x 8 monsters, a few extras."""
    c = Image.new("RGBA", (640, 960))
    _put(c, bg, 160, 240, 320, 480)
    _put(c, "images/timer_bar.png", 50, 20, 85, 29)
    _put(c, "images/level_bar_scor_bar.png", 145, 23, 100, 39)
    _put(c, "images/level_bar_fill.png", 125, 15, 40, 17)
    _put(c, "coins/coin.png", 220, 20, 23, 25)
    _put(c, "images/pause_btn.png", 295, 20, 30, 34)
    colours = ["red", "green", "blue", "yellow"]
    for j in range(1, 9):
        for i in range(1, 8):
            colour = colours[(i * 3 + j * 5 + i * j) % 4]
            box = "images/red_box@2x.png" if colour == "red" else f"images/{colour}_box.png"
            _put(c, box, i * 37 + 10, j * 42 + 50, 37, 45)
            face = "images/face_0%d.png" % (1 + (i + j) % 4 if (i + j) % 5 == 0 else 1)
            _put(c, face, i * 37 + 10, j * 42 + 50, 37, 45)
    special = "hallow/special_power_01.png" if "hallow" in bg else "frames/special_monster_power.png"
    size = (55, 55) if "hallow" in bg else (37, 45)
    _put(c, special, 3 * 37 + 10, 7 * 42 + 50, *size)
    _put(c, "powerups/bomb_power_up.png", 5 * 37 + 10, 2 * 42 + 50, 37, 45)
    _put(c, "hint/fx_20003.png", 1 * 37 + 5, 1 * 42 + 55, 37, 45)
    _put(c, "tap/green/frame_green_02.png", 6 * 37 + 10, 5 * 42 + 50, 37, 45)
    return c


def menu_mock():
    c = Image.new("RGBA", (640, 960))
    _put(c, "menu/menu_bg@2x.png", 160, 240, 320, 480)
    _put(c, "menu/title.png", 160, 70, 238, 111)
    for k, name in enumerate(["menu/classic_btn.png", "menu/cool_btn.png", "menu/egypt_btn.png",
                              "menu/moonlight_btn.png", "hallow/halloween_btn.png"]):
        _put(c, name, 160, 160 + k * 56, 149, 50)
        if k:
            _put(c, "menu/lock.png", 250, 160 + k * 56, 27, 42)
    for k, name in enumerate(["menu/settings_btn.png", "menu/shop_btn.png",
                              "menu/leaderboard_btn.png", "menu/about_us_btn.png",
                              "menu/moreoff.png"]):
        _put(c, name, 40 + k * 60, 430, 40, 40)
    return c


def popup_mock(panel, size, parts):
    c = Image.new("RGBA", (640, 960))
    _put(c, "menu/menu_bg@2x.png", 160, 240, 320, 480)
    c.alpha_composite(Image.new("RGBA", (640, 960), (0, 0, 0, 178)))
    _put(c, panel, 160, 240, *size)
    for part in parts:
        _put(c, *part)
    return c


def mocks(out_path):
    pics = [menu_mock()] + [board_mock(bg) for bg in (
        "menu/classic_BG.png", "menu/Cool_BG.png", "menu/egypt.png", "menu/Moon_Night_BG.png",
        "hallow/halloween_bg.png")]
    pics.append(popup_mock("popups/settings_pop_up_bg.png", (266, 330), [
        ("popups/settings_text.png", 160, 100, 127, 27), ("menu/close_btn.png", 280, 85, 29, 29),
        ("popups/sounds_text.png", 90, 160, 68, 17), ("popups/on_btn.png", 230, 160, 74, 27),
        ("popups/line.png", 160, 185, 253, 2), ("popups/music_text.png", 90, 210, 68, 17),
        ("popups/off_btn.png", 230, 210, 74, 27), ("popups/line.png", 160, 235, 253, 2),
        ("popups/help_btn.png", 160, 290, 149, 50), ("popups/support_btn.png", 160, 350, 149, 50)]))
    pics.append(popup_mock("popups/level_bg.png", (260, 330), [
        ("menu/how_to_play.png", 160, 60, 185, 29), ("menu/page_01.png", 160, 190, 255, 208),
        ("menu/left_arrow@2x.png", 280, 240, 20, 35), ("menu/right_arrow@2x.png", 40, 240, 20, 35),
        ("menu/dot_off@2x.png", 130, 320, 20, 20), ("menu/dot_on@2x.png", 130, 320, 20, 20),
        ("menu/dot_off@2x.png", 160, 320, 20, 20), ("menu/dot_off@2x.png", 190, 320, 20, 20),
        ("menu/untitled-2.png", 160, 440, 150, 50)]))
    pics.append(popup_mock("popups/level_bg11.png", (280, 357), [
        ("popups/close_btn@2x.png", 290, 70, 29, 29), ("popups/coins@1X.png", 160, 300, 120, 44),
        ("popups/continue_btn1@2x.png", 160, 370, 149, 50)]))
    sheet_img = Image.new("RGBA", (len(pics) * 330, 500), (60, 56, 80, 255))
    for k, pic in enumerate(pics):
        sheet_img.alpha_composite(pic.resize((320, 480), Image.LANCZOS), (k * 330 + 5, 10))
    sheet_img.convert("RGB").save(out_path)
    print(out_path)
    for k, pic in enumerate(pics[:2]):
        big = os.path.join(os.path.dirname(out_path), f"5-mock-{k}.png")
        pic.convert("RGB").save(big)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "/tmp/contact"
    os.makedirs(out_dir, exist_ok=True)
    items = images()
    screens = [i for i in items if i[1] >= 300]
    frames = [i for i in items if i[0].startswith(("tap/", "hint/", "frames/", "hallow/special"))
              or "face_" in i[0] or "_box" in i[0]]
    rest = [i for i in items if i not in screens and i not in frames]
    buttons = [i for i in rest if "btn" in i[0] or "BTN" in i[0] or "submit" in i[0]
               or "untitled" in i[0] or "arrow" in i[0] or "more" in i[0]]
    others = [i for i in rest if i not in buttons]
    sheet(screens, 200, 300, "screens and boards", os.path.join(out_dir, "1-screens.png"))
    sheet(buttons, 200, 100, "buttons (normal, pressed)", os.path.join(out_dir, "2-buttons.png"))
    sheet(others, 200, 160, "panels, texts, icons, HUD", os.path.join(out_dir, "3-panels.png"))
    sheet(frames, 120, 150, "monsters and frames", os.path.join(out_dir, "4-frames.png"))
    mocks(os.path.join(out_dir, "5-mocks.png"))


if __name__ == "__main__":
    main()
