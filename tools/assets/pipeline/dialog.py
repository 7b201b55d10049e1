"""Dialog panel, its buttons and the hint dialog's page arrow (image/common/dialog)."""
from common import ICE_DEEP, LANGS, OUTLINE, SNOW_SHADE, WHITE, localized_path, render, save_png, svg_doc
from texts import label
from widgets import chevron, text_button

DIR = "image/common/dialog/"

# The panel is drawn as a nine-slice with the band 145..505 px from the top stretched vertically,
# so every row of that band must be identical: only flat fills and vertical lines live there.
PANEL_W, PANEL_H = 590, 540
BAND_TOP, BAND_BOTTOM = 145, 505


def panel():
    w, h = PANEL_W, PANEL_H
    x0, x1 = 8, w - 8
    body = (
        # Body: flat white with a blue border; rounded only at the very top and bottom.
        f'<path d="M{x0} 60 Q{x0} 30 {x0 + 30} 30 H{x1 - 30} Q{x1} 30 {x1} 60 V{h - 34} '
        f'Q{x1} {h - 6} {x1 - 30} {h - 6} H{x0 + 30} Q{x0} {h - 6} {x0} {h - 34} Z" fill="{WHITE}" '
        f'stroke="{OUTLINE}" stroke-width="5"/>'
        # Inner pale-blue line, straight through the stretchable band.
        f'<path d="M{x0 + 14} 70 V{h - 26} M{x1 - 14} 70 V{h - 26}" stroke="{ICE_DEEP}" stroke-width="3" '
        f'stroke-linecap="round" opacity="0.7"/>'
    )
    # Snow cap along the top edge, entirely above the band.
    for i in range(12):
        cx = x0 + 22 + i * (x1 - x0 - 44) / 11
        r = 17 if i % 2 == 0 else 13
        body += f'<circle cx="{cx}" cy="{31}" r="{r}" fill="{SNOW_SHADE}" stroke="{OUTLINE}" stroke-width="2.5"/>'
    body += (f'<rect x="{x0 + 4}" y="30" width="{x1 - x0 - 8}" height="16" fill="{SNOW_SHADE}"/>'
             f'<rect x="{x0 + 3}" y="46" width="{x1 - x0 - 6}" height="3" fill="{ICE_DEEP}" opacity="0.6"/>')
    for i in range(12):
        cx = x0 + 22 + i * (x1 - x0 - 44) / 11
        r = 13 if i % 2 == 0 else 9
        body += f'<circle cx="{cx}" cy="29" r="{r}" fill="{WHITE}"/>'
    # Two icicles under the cap, well above the band.
    for cx in (90, w - 90):
        body += (f'<path d="M{cx - 9} 48 L{cx} 78 L{cx + 9} 48 Z" fill="#bfe6f8" stroke="{OUTLINE}" '
                 f'stroke-width="2" stroke-linejoin="round"/>')
    save_png(render(svg_doc(w, h, body)), DIR + "dialog.png")
    return DIR + "dialog.png"


def page_arrow():
    w = h = 72
    body = (f'<circle cx="36" cy="38" r="32" fill="{OUTLINE}" opacity="0.3"/>'
            f'<circle cx="36" cy="35" r="32" fill="#4fb0e6" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<g transform="translate(22 17)">{chevron(32, 36, WHITE, OUTLINE, 9)}</g>')
    save_png(render(svg_doc(w, h, body)), DIR + "btn_arrow.png")
    return DIR + "btn_arrow.png"


def build():
    out = [panel(), page_arrow()]
    for lang in LANGS:
        # Yes and No stand 220 apart; 190 wide leaves a gap between them.
        for file, key, scheme, w in (("btn_close.png", "close", "blue", 200),
                                     ("btn_yes.png", "yes", "green", 190),
                                     ("btn_no.png", "no", "grey", 190)):
            rel = localized_path(DIR + file, lang)
            save_png(text_button(w, 80, label(key, lang), lang, scheme, size=32), rel)
            out.append(rel)
    return out
