"""Splash and title pictures (image/splash, image/title)."""
from common import (ICE, ICE_DEEP, ICE_LIGHT, ICE_LINE, LANGS, OUTLINE, SNOW, SNOW_SHADE, TITLE_BLUE,
                    WHITE, keep_widest_visible, load_svg, localized_path, render, save_png, svg_doc,
                    text_el)
from texts import label
from widgets import apple, grad, sparkle, text_button

# Full-screen pictures are drawn wider than the 640 design width so wide screens show no bars, and
# kept as wide as the widest window shows.
TITLE_SIZE = (1000, 1136)
SPLASH_SIZE = (1200, 1136)


def snowflake(cx, cy, r, colour, width=3):
    arms = ""
    for a in range(0, 360, 60):
        arms += (f'<g transform="rotate({a} {cx} {cy})"><path d="M{cx} {cy} V{cy - r} M{cx} {cy - r * 0.6} '
                 f'L{cx - r * 0.22} {cy - r * 0.8} M{cx} {cy - r * 0.6} L{cx + r * 0.22} {cy - r * 0.8}" '
                 f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/></g>')
    return arms


def seal(cx, cy, scale, name="front.svg"):
    return (f'<g transform="translate({cx - 39.5 * scale} {cy - 38.5 * scale}) scale({scale})">'
            f'{load_svg("seal/" + name)}</g>')


def splash():
    w, h = SPLASH_SIZE
    cx, cy = w / 2, h / 2
    body = (f'<rect width="{w}" height="{h}" fill="{WHITE}"/>'
            f'<circle cx="{cx}" cy="{cy - 20}" r="150" fill="{ICE_LIGHT}" stroke="{ICE_LINE}" stroke-width="6"/>'
            + snowflake(cx, cy - 20, 128, ICE, 10) + seal(cx, cy - 10, 2.4))
    for i, (dx, dy, r) in enumerate(((-240, -180, 22), (230, -150, 16), (-200, 170, 14), (250, 160, 24))):
        body += snowflake(cx + dx, cy + dy, r, ICE_DEEP, 3)
    save_png(keep_widest_visible(render(svg_doc(w, h, body))), "image/splash/Splash-2436h.png", opaque=True)
    return "image/splash/Splash-2436h.png"


def title(lang):
    w, h = TITLE_SIZE
    cx = w / 2
    defs = (grad("sky", "#8fd0f2", "#e6f6fd")
            + '<linearGradient id="lake" x1="0" y1="0" x2="0" y2="1">'
              f'<stop offset="0" stop-color="{ICE_LIGHT}"/><stop offset="1" stop-color="{ICE}"/></linearGradient>')
    body = f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
    # Far mountains, then the snowfield with a frozen pond where the seal sits.
    body += (f'<path d="M0 560 L120 430 L210 500 L330 360 L450 480 L560 380 L700 500 L820 410 L1000 540 V700 H0 Z" '
             f'fill="#cfe6f4" stroke="#a9cde4" stroke-width="3" stroke-linejoin="round"/>'
             f'<path d="M300 390 L330 360 L360 392 L345 388 L330 400 L315 388 Z" fill="{WHITE}"/>'
             f'<path d="M530 404 L560 380 L588 406 L572 402 L560 412 L546 402 Z" fill="{WHITE}"/>'
             f'<path d="M0 600 C200 560 380 590 500 610 C640 590 820 560 1000 600 V{h} H0 Z" fill="{SNOW}"/>'
             f'<ellipse cx="{cx}" cy="700" rx="300" ry="80" fill="url(#lake)" stroke="{ICE_LINE}" stroke-width="4"/>'
             f'<path d="M{cx - 200} 680 L{cx - 120} 672 M{cx + 90} 720 L{cx + 180} 712" stroke="{WHITE}" '
             f'stroke-width="6" stroke-linecap="round"/>')
    # Pines on the sides of the field.
    for x, y, s in ((70, 640, 1.2), (150, 690, 0.9), (850, 650, 1.1), (930, 700, 0.8), (250, 640, 0.7), (760, 630, 0.7)):
        body += (f'<g transform="translate({x} {y}) scale({s})"><path d="M0 -110 L40 -40 L20 -40 L52 10 L-52 10 '
                 f'L-20 -40 L-40 -40 Z" fill="#7bbf9a" stroke="#3f7f63" stroke-width="4" stroke-linejoin="round"/>'
                 f'<rect x="-8" y="10" width="16" height="20" fill="#8a5a37"/>'
                 f'<path d="M-24 -44 L24 -44 M-36 4 L36 4" stroke="{WHITE}" stroke-width="7" stroke-linecap="round"/></g>')
    body += apple(cx + 120, 690, 34) + seal(cx - 30, 660, 2.3)
    body += sparkle(cx + 160, 640, 14) + sparkle(cx - 170, 600, 10)
    # The logo: the name in the language's lettering on a soft cloud, the roman name beneath.
    body += (f'<path d="M{cx - 300} 300 C{cx - 330} 230 {cx - 250} 180 {cx - 180} 200 C{cx - 150} 130 {cx - 40} 130 {cx} 170 '
             f'C{cx + 50} 120 {cx + 170} 140 {cx + 180} 200 C{cx + 260} 180 {cx + 330} 240 {cx + 300} 300 '
             f'C{cx + 310} 360 {cx + 200} 380 {cx + 150} 360 C{cx + 80} 400 {cx - 80} 400 {cx - 150} 360 '
             f'C{cx - 220} 390 {cx - 320} 360 {cx - 300} 300 Z" fill="{WHITE}" stroke="{ICE_LINE}" stroke-width="5"/>')
    name = label("logo", lang)
    size = 58 if lang == "ja" else 72
    body += text_el(cx, 262, name, size, lang, TITLE_BLUE, stroke=WHITE, stroke_w=12)
    # A thin stroke in the fill colour gives the brush lettering more weight at phone size.
    body += text_el(cx, 262, name, size, lang, TITLE_BLUE, stroke=TITLE_BLUE, stroke_w=2)
    body += (f'<text x="{cx}" y="336" font-family="DejaVu Sans" font-weight="bold" font-size="34" fill="#4a9fd0" '
             f'text-anchor="middle" dominant-baseline="central" letter-spacing="8">CORVALISSE</text>')
    body += snowflake(cx - 270, 180, 24, "#bfe3f5", 4) + snowflake(cx + 280, 390, 18, "#bfe3f5", 4)
    rel = localized_path("image/title/title.png", lang)
    save_png(keep_widest_visible(render(svg_doc(w, h, body, defs))), rel, opaque=True)
    return rel


SHARE_ICON = (f'<g transform="translate(14 14)" fill="{WHITE}" stroke="#1c5f8c" stroke-width="2">'
              '<path d="M7 18 L25 8 M7 18 L25 28" stroke-width="4" stroke="#ffffff"/>'
              '<circle cx="7" cy="18" r="6"/><circle cx="25" cy="7" r="6"/><circle cx="25" cy="29" r="6"/></g>')
PRIVACY_ICON = (f'<g transform="translate(14 12)"><path d="M16 2 L30 8 V18 C30 28 22 34 16 36 C10 34 2 28 2 18 V8 Z" '
                f'fill="{WHITE}" stroke="#2c6f2a" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<path d="M9 18 L14 24 L23 12" fill="none" stroke="#4fb24a" stroke-width="4" stroke-linecap="round" '
                f'stroke-linejoin="round"/></g>')


# The room the icon of a title button takes at the left of its face.
PILL_ICON_W = 36


def build():
    out = [splash()]
    for lang in LANGS:
        out.append(title(lang))
        # At most 161 wide: the two buttons stand 194 apart at scale 1.2.
        for file, key, scheme, icon in (("btn_share_android.png", "share", "blue", SHARE_ICON),
                                        ("btn_privacy_policy.png", "privacy", "green", PRIVACY_ICON)):
            rel = localized_path("image/title/" + file, lang)
            save_png(text_button(156, 64, label(key, lang), lang, scheme, icon, icon_w=PILL_ICON_W, size=26), rel)
            out.append(rel)
    return out
