"""Shared helpers for the picture pipeline: paths, palette, SVG rendering, PNG writing.

Every picture is described as SVG text (either a hand-drawn file under tools/assets/svg or
built by a script from the game's geometry), rendered by rsvg-convert and re-encoded with PIL
so the PNG carries no timestamps or other metadata: two builds give identical bytes.
"""
import io
import os
import subprocess

from PIL import Image

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(TOOLS))
# Where outputs go (and the SQL scripts the font subsets read, under init/): the repository's
# assets/ unless CORVALISSE_ASSETS_OUT names another tree, as the reproducibility check does.
ASSETS = os.path.abspath(os.environ.get("CORVALISSE_ASSETS_OUT") or os.path.join(ROOT, "assets"))
SVG_DIR = os.path.join(TOOLS, "svg")

# Palette: a soft winter day.
SNOW = "#f2f8fc"        # the snowfield around the board; frames and background share it exactly
SNOW_SHADE = "#dcebf5"
ICE = "#cfeaf7"
ICE_LIGHT = "#e8f6fc"
ICE_DEEP = "#9fd2ec"
ICE_LINE = "#8cc4e2"
OUTLINE = "#3d6f8e"      # outlines of pieces and panels
TITLE_BLUE = "#0378b4"   # (3, 120, 180): title and tap text
PLUM = "#693944"         # (105, 57, 68): HUD text
APPLE_RED = "#e2403c"
LEAF = "#5cae4a"
GOLD = "#f5b82e"
WHITE = "#ffffff"

# Fonts drawn into pictures. rsvg-convert finds them through fontconfig.
FONT_JA = "Klee One"
FONT_ZH = "Noto Sans CJK TC"
FONT_DIGITS = "Noto Sans CJK JP"
LANGS = ("ja", "zh_hk", "en")
# English is lettered in the bold sans, as the game draws its English texts: the brush face's Latin
# letters are thin and uneven at button sizes.
FONT_EN = FONT_ZH


def lang_font(lang):
    return {"ja": FONT_JA, "en": FONT_EN}.get(lang, FONT_ZH)


def lang_weight(lang):
    return "600" if lang == "ja" else "bold"


def localized_path(path, lang):
    """The file a picture is loaded from in a language: Japanese keeps the plain name, the others
    put _<lang> before .png (as LocalizeManager::makeImageFileName)."""
    return path if lang == "ja" else path.replace(".png", f"_{lang}.png")


def svg_doc(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f"<defs>{defs}</defs>{body}</svg>"
    )


def load_svg(name):
    """Body of a hand-drawn SVG under tools/assets/svg (everything inside the root element)."""
    with open(os.path.join(SVG_DIR, name), encoding="utf-8") as f:
        text = f.read()
    start = text.index(">", text.index("<svg")) + 1
    end = text.rindex("</svg>")
    return text[start:end]


def render(svg_text):
    """SVG text -> RGBA PIL image of the document's own size."""
    out = subprocess.run(
        ["rsvg-convert", "--format=png"], input=svg_text.encode("utf-8"),
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False,
    )
    if out.returncode != 0:
        raise RuntimeError("rsvg-convert failed: " + out.stderr.decode("utf-8", "replace"))
    img = Image.open(io.BytesIO(out.stdout))
    img.load()
    return img.convert("RGBA")


# The widest design width any window shows: the scene keeps at most an upright 3:4 shape of the
# 1136-point height visible, and a wider window gets a drawn border beside it.
WIDEST_VISIBLE_W = 852


def keep_widest_visible(img):
    """The middle WIDEST_VISIBLE_W columns of a picture drawn wider for wide screens.

    The art is drawn (and rendered) at its full width first and only then cut, so every column
    that stays is the very pixels it was. Only for pictures placed by their horizontal centre at
    the middle of what shows: there no window shape can reach the columns cut away, and a picture
    decoded at its full width only cost memory for them."""
    w, h = img.size
    if w <= WIDEST_VISIBLE_W:
        return img
    if (w - WIDEST_VISIBLE_W) % 2:
        raise ValueError(f"a {w}-wide picture has no middle {WIDEST_VISIBLE_W} columns")
    left = (w - WIDEST_VISIBLE_W) // 2
    return img.crop((left, 0, left + WIDEST_VISIBLE_W, h))


def write_png_file(img, path):
    """Write img to path as the smallest PNG of its own colour type and bit depth.

    PIL writes it without metadata; optipng then tries its row filters and deflate settings and
    keeps the smallest stream (about a fifth smaller than PIL's), the pixels untouched. It keeps the
    colour type and bit depth too, so the game's loader gets the same kind of surface as before.
    Both steps are deterministic: two builds give identical bytes."""
    img.save(path, format="PNG", optimize=True)
    subprocess.run(["optipng", "-quiet", "-o2", "-nx", path], check=True)


def save_png(img, rel_path, opaque=False):
    """Write a picture under assets/ without metadata; opaque pictures drop the alpha channel."""
    path = os.path.join(ASSETS, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if opaque:
        img = img.convert("RGB")
    write_png_file(img, path)
    return path


def write_svg_png(svg_text, rel_path, opaque=False):
    return save_png(render(svg_text), rel_path, opaque)


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def text_el(x, y, text, size, lang, fill, anchor="middle", stroke=None, stroke_w=0, extra=""):
    """A single line of text; a stroke is painted under the fill so outlines never thin the glyphs."""
    st = ""
    if stroke:
        st = (f' stroke="{stroke}" stroke-width="{stroke_w}" stroke-linejoin="round" '
              f'paint-order="stroke fill"')
    return (
        f'<text x="{x}" y="{y}" font-family="{lang_font(lang)}" font-weight="{lang_weight(lang)}" '
        f'font-size="{size}" fill="{fill}" text-anchor="{anchor}" dominant-baseline="central"{st} {extra}>'
        f"{esc(text)}</text>"
    )
