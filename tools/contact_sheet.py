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


def sheet(items, cell_w, cell_h, title, out_path):
    font = ImageFont.truetype(FONT, 13)
    cols = max(1, SHEET_W // cell_w)
    rows = (len(items) + cols - 1) // cols
    cap = 34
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
        d.text((x0 + 4, y0 + cell_h + 2), label[:int(cell_w / 7)], font=font,
               fill=(255, 255, 255, 255))
        if len(label) > cell_w / 7:
            d.text((x0 + 4, y0 + cell_h + 17), label[int(cell_w / 7):], font=font,
                   fill=(255, 255, 255, 255))
    img.convert("RGB").save(out_path)
    print(out_path)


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
    sheet(frames, 100, 150, "monsters and frames", os.path.join(out_dir, "4-frames.png"))


if __name__ == "__main__":
    main()
