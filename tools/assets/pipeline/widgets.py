"""Shared drawing of buttons, digits and icons, so every screen's widgets look alike."""
from common import FONT_DIGITS, OUTLINE, WHITE, esc, svg_doc, text_el, render

# Button colour schemes: (top, bottom, outline).
SCHEMES = {
    "blue": ("#6cc4ee", "#2f97d4", "#1c5f8c"),
    "green": ("#8fdc7a", "#4fb24a", "#2c6f2a"),
    "orange": ("#ffc46b", "#f28c2e", "#9a4c10"),
    "pink": ("#ff9fb8", "#e9617f", "#8c2942"),
    "grey": ("#d9e1e8", "#a9b6c2", "#5e6b77"),
    "plum": ("#b9849a", "#8a5068", "#4d2433"),
}


def grad(id_, top, bottom):
    return (f'<linearGradient id="{id_}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def pill(w, h, scheme, r=None):
    """A rounded button face with a drop shadow and a top gloss, filling w x h."""
    top, bottom, line = SCHEMES[scheme]
    r = h / 2 - 4 if r is None else r
    defs = grad("face", top, bottom)
    body = (f'<rect x="3" y="6" width="{w - 6}" height="{h - 8}" rx="{r}" fill="{line}" opacity="0.35"/>'
            f'<rect x="3" y="2" width="{w - 6}" height="{h - 8}" rx="{r}" fill="url(#face)" '
            f'stroke="{line}" stroke-width="3"/>'
            f'<rect x="{10 + r / 3}" y="6" width="{w - 20 - 2 * r / 3}" height="{(h - 8) * 0.32}" '
            f'rx="{(h - 8) * 0.16}" fill="{WHITE}" opacity="0.35"/>')
    return defs, body


def text_em(text):
    """About how many em a line takes: a CJK or full-width character 1, a Latin letter of the bold
    face about 0.62 (capitals and w, m are wider, i and l narrower), a space 0.3."""
    return sum(0.3 if c == " " else 0.62 if ord(c) < 0x2000 else 1.0 for c in text)


def fit_size(text, width, size):
    """Shrink the type so the label fits the width."""
    n = max(text_em(text), 1)
    return min(size, int(width / n))


def ink_middle(image, default):
    """The vertical middle of the picture's ink (alpha over half), or default when it has none."""
    box = image.getchannel("A").point(lambda a: 255 if a > 128 else 0).getbbox()
    return (box[1] + box[3]) / 2 if box else default


def text_button(w, h, text, lang, scheme, icon="", icon_w=0, size=30):
    """A pill with an optional icon on the left and the label in white with a dark edge."""
    defs, body = pill(w, h, scheme)
    line = SCHEMES[scheme][2]
    face_centre = (h - 4) / 2
    if icon:
        # The icon is drawn where its ink centres on the face, level with the label, whatever
        # height its own drawing puts it at; by whole pixels, so its edges stay crisp.
        dy = round(face_centre - ink_middle(render(svg_doc(w, h, icon)), face_centre))
        body += f'<g transform="translate(0 {dy})">{icon}</g>'
    avail = w - 24 - icon_w
    cx = 12 + icon_w + avail / 2
    size = fit_size(text, avail, size)
    # The renderer sets the text on its alphabetic baseline whatever baseline is asked for, so the
    # label is drawn once alone and moved until its ink (outline included) is centred on the face.
    y = face_centre
    alone = render(svg_doc(w, h, text_el(cx, y, text, size, lang, WHITE, stroke=line, stroke_w=5)))
    y += face_centre - ink_middle(alone, face_centre)
    body += text_el(cx, y, text, size, lang, WHITE, stroke=line, stroke_w=5)
    if lang == "ja":  # the brush face is light; a hairline of its own colour gives it button weight
        body += text_el(cx, y, text, size, lang, WHITE, stroke=WHITE, stroke_w=1.2)
    return render(svg_doc(w, h, body, defs))


def digit_set(w, h, fill, stroke, size, stroke_w, shadow=None):
    """Ten pictures of equal size, digits centred: the number layout uses one width for all."""
    images = []
    # Alphabetic baseline placed so the digit's cap height (0.733 em in this face) is centred.
    base = h / 2 + 0.367 * size
    for d in range(10):
        body = ""
        if shadow:
            body += (f'<text x="{w / 2 + 1.5}" y="{base + 3}" font-family="{FONT_DIGITS}" font-weight="bold" '
                     f'font-size="{size}" fill="{shadow}" text-anchor="middle" '
                     f'stroke="{shadow}" stroke-width="{stroke_w}" stroke-linejoin="round">{d}</text>')
        body += (f'<text x="{w / 2}" y="{base}" font-family="{FONT_DIGITS}" font-weight="bold" '
                 f'font-size="{size}" fill="{fill}" text-anchor="middle" '
                 f'stroke="{stroke}" stroke-width="{stroke_w}" stroke-linejoin="round" '
                 f'paint-order="stroke fill">{esc(str(d))}</text>')
        images.append(render(svg_doc(w, h, body)))
    return images


def chevron(w, h, fill, line, thick=None):
    """A fat rounded arrow pointing right, filling w x h."""
    t = thick or min(w, h) * 0.28
    d = f"M{t * 0.8} {t * 0.8} L{w - t * 0.9} {h / 2} L{t * 0.8} {h - t * 0.8}"
    return (f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{t + 6}" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{d}" fill="none" stroke="{fill}" stroke-width="{t}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def sparkle(cx, cy, r, fill="#ffe066", line="#c98a00"):
    d = (f"M{cx} {cy - r} Q{cx + r * 0.18} {cy - r * 0.18} {cx + r} {cy} Q{cx + r * 0.18} {cy + r * 0.18} "
         f"{cx} {cy + r} Q{cx - r * 0.18} {cy + r * 0.18} {cx - r} {cy} Q{cx - r * 0.18} {cy - r * 0.18} {cx} {cy - r} Z")
    return f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="2" stroke-linejoin="round"/>'


def apple(cx, cy, r, gold=False):
    """A small apple icon (the game's reward), scaled to radius r."""
    body_fill = "#f5b82e" if gold else "#e2403c"
    line = "#8a5a00" if gold else "#7a1f22"
    s = r / 27.0
    return (f'<g transform="translate({cx - 39.5 * s} {cy - 44 * s}) scale({s})">'
            f'<path d="M39.5 24 C30 16 12 20 12 40 C12 56 24 68 33 68 C36 68 37.5 66.5 39.5 66.5 C41.5 66.5 '
            f'43 68 46 68 C55 68 67 56 67 40 C67 20 49 16 39.5 24 Z" fill="{body_fill}" stroke="{line}" '
            f'stroke-width="{2.5 / s if s < 1 else 2.5}" stroke-linejoin="round"/>'
            f'<path d="M40 25 C40 18 41 13 44 8" fill="none" stroke="#6b4226" stroke-width="3.5" stroke-linecap="round"/>'
            f'<path d="M43 16 C48 6 60 6 63 10 C58 18 50 20 43 16 Z" fill="#6cc04a" stroke="#2f6e2a" stroke-width="2"/>'
            f'<ellipse cx="26" cy="36" rx="5" ry="8" fill="{WHITE}" opacity="0.7" transform="rotate(20 26 36)"/>'
            f'</g>')
