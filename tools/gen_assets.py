#!/usr/bin/python3
"""Draws every image, synthesizes every sound and copies every font the game loads,
at the paths listed in tools/asset_manifest.tsv, into assets/.

Run with Debian's python3 after tools/install-tool-deps.sh:
    /usr/bin/python3 tools/gen_assets.py [--only REGEX] [--no-sounds] [--out DIR]
The results are committed, so the game and CI never run this.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import registry, sounds  # noqa: E402
from assetgen.common import new_canvas  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MANIFEST = os.path.join(ROOT, "tools", "asset_manifest.tsv")

# Debian font files standing for the names the game asks for.
FONTS = {
    "rounded-bold": ("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                     "/usr/share/doc/fonts-comfortaa/copyright"),
    "hand": ("/usr/share/fonts/truetype/humor-sans/Humor-Sans.ttf",
             "/usr/share/doc/fonts-humor-sans/copyright"),
    "sans": ("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
             "/usr/share/doc/fonts-liberation2/copyright"),
    "sans-bold": ("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                  "/usr/share/doc/fonts-liberation2/copyright"),
}


def read_manifest():
    rows = []
    with open(MANIFEST, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            path, kind, w, h = line.split("\t")
            rows.append((path, kind, int(w) if w else 0, int(h) if h else 0))
    return rows


def pixel_scale(path, paths):
    """A plain name whose "@2x" twin is also listed is the 1x variant."""
    stem, ext = os.path.splitext(path)
    return 1 if "@2x" not in path and (stem + "@2x" + ext) in paths else 2


def optimise_png(src, dst):
    """Palette-quantise where that keeps the look, then recompress losslessly."""
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    q = subprocess.run(["pngquant", "--quality=70-98", "--speed", "1", "--strip",
                        "--force", "--output", dst, src], capture_output=True)
    if q.returncode != 0:
        shutil.copyfile(src, dst)
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", dst], check=True)


def draw_image(path, w, h, scale, out_dir, tmp):
    fn = registry.find(path)
    if fn is None:
        raise SystemExit(f"no drawing for {path}")
    surf, ctx = new_canvas(w, h, scale)
    fn(ctx, w, h)
    surf.flush()
    raw = os.path.join(tmp, "raw.png")
    surf.write_to_png(raw)
    optimise_png(raw, os.path.join(out_dir, path))


def copy_font(path, out_dir):
    name = os.path.basename(path).split(".")[0]
    src_font, src_licence = FONTS[name]
    dst = os.path.join(out_dir, path)
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copyfile(src_licence if path.endswith(".LICENSE.txt") else src_font, dst)


def remove_strays(out_dir, paths):
    for base, _, files in os.walk(out_dir):
        for f in files:
            rel = os.path.relpath(os.path.join(base, f), out_dir)
            if rel not in paths:
                print("removing stray", rel)
                os.remove(os.path.join(base, f))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", help="regenerate only paths matching this regex")
    ap.add_argument("--no-sounds", action="store_true")
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    args = ap.parse_args()
    rows = read_manifest()
    paths = {r[0] for r in rows}
    only = re.compile(args.only) if args.only else None
    with tempfile.TemporaryDirectory() as tmp:
        for path, kind, w, h in rows:
            if only and not only.search(path):
                continue
            if kind == "image":
                draw_image(path, w, h, pixel_scale(path, paths), args.out, tmp)
            elif kind == "sound" and not args.no_sounds:
                sounds.make(path, os.path.join(args.out, path), tmp)
            elif kind in ("font", "licence"):
                copy_font(path, args.out)
    if not only:
        remove_strays(args.out, paths)


if __name__ == "__main__":
    main()
