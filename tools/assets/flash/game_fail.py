"""The stage-fail animation, gentle rather than harsh: a soft cloud drifts in, the words settle on
it, the seal sighs and droops with a little sweat drop while snow falls quietly. 60 fps, 120 frames
(2 s); "finish" fires on the last frame.
"""
import art
from timeline import Timeline

FRAMES = 120
SEAL_X, SEAL_Y = 320, 560


def bitmaps(lang):
    return {
        "game_fail_1": art.cloud(),
        "game_fail_2": art.sad_seal(2.6),
        "game_fail_3": art.caption(art.TEXTS["fail"][lang], lang),
        "game_fail_4": art.drop(),
        "game_fail_5": art.snowflake(46, line="#7fb3d6"),
    }


def timeline():
    t = Timeline(640, 1136, 60, FRAMES)
    for name in ["game_fail_%d" % i for i in range(1, 6)]:
        t.texture(name)

    for i in range(7):
        start = (i * 13) % 50
        x0 = 70 + (i * 83) % 500
        flake = t.obj(f"snow{i}", "game_fail_5")
        flake.key(start, x=x0, y=160 + (i * 29) % 80, alpha=0, scale=0.6 + 0.1 * (i % 4), rotation=0)
        flake.key(start + 12, alpha=0.9)
        end = min(FRAMES - 1, start + 90)
        flake.key(end - 12, alpha=0.9)
        flake.key(end, x=x0 + (-1) ** i * 40, y=660, rotation=120 * (-1) ** i, alpha=0)

    # Fully opaque once it has drifted in: the words sit on solid cloud, not on the board showing
    # through it.
    cloud = t.obj("cloud", "game_fail_1")
    cloud.key(0, x=320, y=300, scale=0.85, alpha=0, ease="out")
    cloud.key(22, y=290, scale=1.0, alpha=1.0, ease="in_out")
    cloud.key(70, y=296, ease="in_out")
    cloud.key(FRAMES - 1, y=290)

    words = t.obj("words", "game_fail_3")
    words.key(12, x=320, y=250, alpha=0, scale=0.9, ease="out")
    words.key(32, y=292, alpha=1, scale=1.0)

    seal = t.obj("seal", "game_fail_2")
    seal.key(18, x=SEAL_X, y=SEAL_Y + 30, alpha=0, ease="out")
    seal.key(36, y=SEAL_Y, alpha=1, ease="in_out")
    seal.key(50, scale_x=1.0, scale_y=1.0, ease="in_out")     # a long sigh
    seal.key(62, scale_x=1.05, scale_y=0.93, rotation=-5, ease="in_out")
    seal.key(84, scale_x=1.0, scale_y=1.0, rotation=3, ease="in_out")
    seal.key(104, rotation=0)

    sweat = t.obj("sweat", "game_fail_4")
    sweat.key(54, x=SEAL_X + 78, y=SEAL_Y - 80, alpha=0, scale=0.5, ease="out")
    sweat.key(62, alpha=1, scale=1.0)
    sweat.key(90, y=SEAL_Y - 58, alpha=1, ease="in")
    sweat.key(102, y=SEAL_Y - 50, alpha=0)

    t.event(FRAMES - 1, "finish")
    return t
