"""The stage-clear animation: winter sunshine opens behind a banner, the seal pops up, catches the
apple on its head and hops for joy among sparkles, hearts and confetti; on a perfect clear a gold
medal stamps down beside it. 60 fps, 150 frames (2.5 s); "finish" fires on the last frame.

Texture game_clear_5 is the medal: the game swaps its bitmap for dummy.png unless the clear was
perfect, so nothing else may use that texture.
"""
import art
from common import APPLE_RED, LEAF, GOLD
from timeline import Timeline

FRAMES = 150
SEAL_X, SEAL_Y = 320, 575    # the seal's centre on the 640 x 1136 stage (y down)
APPLE_ON_HEAD = -138         # the apple's centre above the seal's


def bitmaps(lang):
    return {
        "game_clear_1": art.burst(),
        "game_clear_2": art.seal("blink", 2.6),
        "game_clear_3": art.apple(1.45),
        "game_clear_4": art.ribbon(art.TEXTS["clear"][lang], lang, APPLE_RED, "#c23430"),
        "game_clear_5": art.rosette(art.TEXTS["perfect"][lang], lang),
        "game_clear_6": art.twinkle(),
        "game_clear_7": art.heart(),
        "game_clear_8": art.confetti(APPLE_RED),
        "game_clear_9": art.confetti(GOLD),
        "game_clear_10": art.confetti(LEAF),
        "game_clear_11": art.snowflake(),
        "dummy": art.blank(),
    }


def hops():
    """(frame, lift, squash) for the seal's happy hops: up, down, a little squash on landing."""
    out = []
    for start in (56, 86):
        out += [(start, 0, 1.0), (start + 9, -46, 1.0), (start + 18, 0, 1.0), (start + 21, 0, 0.9),
                (start + 25, 0, 1.0)]
    return out


def timeline():
    t = Timeline(640, 1136, 60, FRAMES)
    for name in ["game_clear_%d" % i for i in range(1, 12)]:
        t.texture(name)

    burst = t.obj("burst", "game_clear_1")
    burst.key(0, x=SEAL_X, y=SEAL_Y - 40, scale=0.2, alpha=0, ease="out")
    burst.key(20, scale=1.05, alpha=0.9, rotation=10)
    burst.key(FRAMES - 1, scale=1.0, rotation=70)

    # Confetti and snow drift down behind the characters, each on its own path.
    colours = ["game_clear_8", "game_clear_9", "game_clear_10", "game_clear_11"]
    for i in range(12):
        start = 6 + (i * 7) % 40
        x0 = 50 + (i * 53) % 540
        drift = (-1) ** i * (30 + (i * 17) % 50)
        piece = t.obj(f"confetti{i}", colours[i % 4])
        piece.key(start, x=x0, y=120 + (i * 37) % 120, rotation=(i * 40) % 360, alpha=0, scale=1.3)
        piece.key(start + 8, alpha=1)
        end = min(FRAMES - 1, start + 100)
        piece.key(end - 15, alpha=1)
        piece.key(end, x=x0 + drift, y=640 + (i * 23) % 60, rotation=(i * 40) % 360 + 300 * (-1) ** i, alpha=0)

    banner = t.obj("banner", "game_clear_4")
    banner.key(6, x=320, y=150, scale=0.5, alpha=0, ease="out")
    banner.key(18, y=272, scale=1.1, alpha=1, ease="in_out")
    banner.key(25, y=262, scale=1.0)
    banner.key(100, rotation=0, ease="in_out")
    banner.key(112, rotation=-2, ease="in_out")
    banner.key(124, rotation=2, ease="in_out")
    banner.key(136, rotation=0)

    seal = t.obj("seal", "game_clear_2")
    seal.key(12, x=SEAL_X, y=SEAL_Y, scale=0, ease="out")
    seal.key(26, scale=1.12, ease="in_out")
    seal.key(32, scale=1.0)
    # The apple lands at frame 48: the seal dips to catch it.
    seal.key(48, scale_x=1.0, scale_y=1.0)
    seal.key(51, scale_x=1.06, scale_y=0.92)
    seal.key(55, scale_x=1.0, scale_y=1.0)

    apple = t.obj("apple", "game_clear_3")
    apple.key(30, x=590, y=620, rotation=30, scale=0.7, alpha=0, ease="out")
    apple.key(38, x=470, y=330, rotation=-10, scale=1.0, alpha=1, ease="in")
    apple.key(48, x=SEAL_X, y=SEAL_Y + APPLE_ON_HEAD + 8, rotation=-20)
    apple.key(51, y=SEAL_Y + APPLE_ON_HEAD + 14, rotation=6, ease="out")
    apple.key(55, y=SEAL_Y + APPLE_ON_HEAD, rotation=0)

    for frame, lift, squash in hops():
        seal.key(frame, y=SEAL_Y + lift, scale_x=2 - squash, scale_y=squash,
                 ease="out" if lift == 0 and squash == 1.0 else "in")
        apple.key(frame, y=SEAL_Y + APPLE_ON_HEAD + lift + (1 - squash) * 80,
                  ease="out" if lift == 0 and squash == 1.0 else "in")
        apple.key(frame, rotation=-8 if lift else 0)

    # Hearts rise from the seal as it hops.
    for i, (start, x, sway) in enumerate([(60, 215, -24), (78, 430, 20), (96, 250, 18)]):
        h = t.obj(f"heart{i}", "game_clear_7")
        h.key(start, x=x, y=SEAL_Y - 20, scale=0.3, alpha=0, ease="out")
        h.key(start + 8, scale=1.0, alpha=1)
        h.key(start + 30, x=x + sway, y=SEAL_Y - 120, alpha=1)
        h.key(min(FRAMES - 1, start + 44), x=x + sway / 2, y=SEAL_Y - 170, alpha=0, scale=0.8)

    # Sparkles twinkle twice each around the scene.
    spots = [(120, 380), (530, 360), (90, 560), (560, 600), (200, 190), (450, 180), (160, 690), (500, 690)]
    for i, (x, y) in enumerate(spots):
        s = t.obj(f"sparkle{i}", "game_clear_6")
        for n, start in enumerate((24 + i * 6, 84 + i * 6)):
            if start + 16 >= FRAMES:
                continue
            s.key(start, x=x, y=y, scale=0, rotation=0, alpha=1, ease="out")
            s.key(start + 8, scale=1.0 - 0.15 * (i % 3), rotation=45, ease="in")
            s.key(start + 16, scale=0, rotation=90)

    # The medal, drawn only for a perfect clear.
    medal = t.obj("perfect", "game_clear_5")
    medal.key(104, x=512, y=430, scale=2.4, rotation=-30, alpha=0, ease="in")
    medal.key(114, scale=0.92, rotation=-12, alpha=1, ease="out")
    medal.key(119, scale=1.06)
    medal.key(124, scale=1.0)

    t.event(FRAMES - 1, "finish")
    return t
