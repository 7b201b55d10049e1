"""Synthesizes the game's music and sound effects with numpy and encodes them as mp3 with lame.

Everything random comes from generators with fixed seeds and lame runs with constant settings,
so two builds give identical files. The music tracks are built on a circular buffer: a note that
rings past the end of the loop wraps round to its start, so the loop point is seamless.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

from common import ASSETS

RATE = 44100
# The music is mono and synthesized, and holds next to nothing above 11 kHz (50 dB down): at
# 32 kbps lame keeps it at 22.05 kHz (its own choice for that rate), and the decoded spectra match
# the tune as closely as at 96 kbps, at a third of the download. The effects are short and stay at 96.
BGM_KBPS, SE_KBPS = 32, 96


# ---------------------------------------------------------------- building blocks

def t_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def env_adsr(n, attack, decay, sustain, release):
    """Piecewise-linear envelope of n samples (times in seconds)."""
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    s = max(n - a - d - r, 0)
    e = np.concatenate([np.linspace(0, 1, a, endpoint=False), np.linspace(1, sustain, d, endpoint=False),
                        np.full(s, sustain), np.linspace(sustain, 0, r)])
    return np.pad(e, (0, max(n - len(e), 0)))[:n]


def midi_hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def bell(freq, seconds, bright=1.0):
    """Music-box / celesta tone: a few inharmonic partials with exponential decay."""
    t = t_axis(seconds)
    tone = (np.sin(2 * np.pi * freq * t) * np.exp(-t * 3.0)
            + 0.35 * bright * np.sin(2 * np.pi * freq * 2.0 * t) * np.exp(-t * 6.0)
            + 0.12 * bright * np.sin(2 * np.pi * freq * 3.01 * t) * np.exp(-t * 10.0))
    return tone * np.minimum(t / 0.004, 1.0)


def marimba(freq, seconds):
    t = t_axis(seconds)
    tone = (np.sin(2 * np.pi * freq * t) * np.exp(-t * 5.0)
            + 0.25 * np.sin(2 * np.pi * freq * 3.9 * t) * np.exp(-t * 18.0))
    return tone * np.minimum(t / 0.003, 1.0)


def pluck_bass(freq, seconds):
    t = t_axis(seconds)
    tone = np.sin(2 * np.pi * freq * t) + 0.3 * np.sin(2 * np.pi * freq * 2 * t) * np.exp(-t * 8)
    return tone * np.exp(-t * 2.5) * np.minimum(t / 0.006, 1.0)


def pad(freqs, seconds):
    """Soft sustained chord: slightly detuned sines with a slow swell."""
    t = t_axis(seconds)
    out = np.zeros_like(t)
    for f in freqs:
        for det in (-0.6, 0.6):
            out += np.sin(2 * np.pi * (f + det) * t) + 0.2 * np.sin(2 * np.pi * 2 * (f + det) * t)
    return out / (2 * len(freqs)) * env_adsr(len(t), seconds * 0.3, 0.1, 0.9, seconds * 0.45)


def band_noise(rng, n, lo, hi):
    """White noise kept between lo and hi Hz (FFT mask: exact and cheap for short buffers)."""
    spectrum = np.fft.rfft(rng.standard_normal(n))
    f = np.fft.rfftfreq(n, 1 / RATE)
    spectrum[(f < lo) | (f > hi)] = 0
    out = np.fft.irfft(spectrum, n)
    return out / (np.max(np.abs(out)) + 1e-9)


def add_wrapped(buf, sound, start):
    """Mix sound into buf at sample start, wrapping past the end back to the beginning."""
    idx = (start + np.arange(len(sound))) % len(buf)
    np.add.at(buf, idx, sound)


def add_at(buf, sound, start):
    end = min(len(buf), start + len(sound))
    buf[start:end] += sound[: end - start]


def normalise(x, peak=0.89):
    return x / (np.max(np.abs(x)) + 1e-9) * peak


def fade_edges(x, ms=4):
    """Short fades at both ends of an effect, so it starts and stops without a click."""
    n = int(RATE * ms / 1000)
    x = x.copy()
    x[:n] *= np.linspace(0, 1, n)
    x[-n:] *= np.linspace(1, 0, n)
    return x


# ---------------------------------------------------------------- music

# Chords as MIDI notes (root first); melodies are drawn from each chord's tones and the scale.
C, Am, F, G, Em, Dm = [48, 52, 55], [45, 48, 52], [41, 45, 48], [43, 47, 50], [40, 43, 47], [38, 41, 45]
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def melody_notes(rng, chord, beats, steps_per_beat, prev):
    """A gentle stepwise melody: mostly chord tones on strong steps, scale steps between."""
    notes = []
    tones = sorted({(n % 12) for n in chord})
    for i in range(beats * steps_per_beat):
        strong = i % steps_per_beat == 0
        if strong:
            cands = [m for m in range(67, 86) if m % 12 in tones]
        else:
            cands = [m for m in range(67, 86) if m % 12 in MAJOR]
        cands.sort(key=lambda m: abs(m - prev))
        pick = cands[min(int(abs(rng.normal(0, 1.2))), len(cands) - 1)]
        rest = (not strong) and rng.random() < 0.35
        notes.append(None if rest else pick)
        if not rest:
            prev = pick
    return notes, prev


def title_theme():
    """Title and stage select: a music-box waltz over a soft pad, 100 bpm, 16 bars of 3/4 -> 28.8 s,
    played twice through with a variation, 57.6 s in all."""
    bpm, beats_per_bar = 100, 3
    beat = 60 / bpm
    progression = [C, Am, F, G, C, Em, F, G, Am, Em, F, C, Dm, G, C, G] * 2
    bar_s = beat * beats_per_bar
    buf = np.zeros(int(round(bar_s * len(progression) * RATE)))
    rng = np.random.default_rng(2024)
    prev = 76
    for b, chord in enumerate(progression):
        t0 = b * bar_s
        add_wrapped(buf, 0.20 * pad([midi_hz(n + 12) for n in chord], bar_s + 0.6), int(t0 * RATE))
        add_wrapped(buf, 0.42 * pluck_bass(midi_hz(chord[0] - 12), bar_s), int(t0 * RATE))
        for k in (1, 2):  # waltz "oom-pah-pah": chord tones on beats 2 and 3
            for n in chord[1:]:
                add_wrapped(buf, 0.10 * marimba(midi_hz(n + 12), 0.5), int((t0 + k * beat) * RATE))
        notes, prev = melody_notes(rng, chord, beats_per_bar, 2, prev)
        for i, m in enumerate(notes):
            if m is not None:
                add_wrapped(buf, 0.30 * bell(midi_hz(m), 1.6), int((t0 + i * beat / 2) * RATE))
        # Sleigh-bell shimmer on the first beat of every other bar.
        if b % 2 == 0:
            shimmer = band_noise(rng, int(0.25 * RATE), 6000, 12000) * np.exp(-t_axis(0.25) * 16)
            add_wrapped(buf, 0.05 * shimmer, int(t0 * RATE))
    return normalise(buf, 0.8)


def puzzle_theme():
    """In play: a calm, thoughtful loop of marimba and pizzicato bass, 88 bpm, 12 bars of 4/4 -> 32.7 s."""
    bpm, beats_per_bar = 88, 4
    beat = 60 / bpm
    progression = [F, C, Dm, Am, F, C, G, G, F, C, Dm, G]
    bar_s = beat * beats_per_bar
    buf = np.zeros(int(round(bar_s * len(progression) * RATE)))
    rng = np.random.default_rng(77)
    prev = 72
    for b, chord in enumerate(progression):
        t0 = b * bar_s
        add_wrapped(buf, 0.14 * pad([midi_hz(n + 12) for n in chord], bar_s + 0.8), int(t0 * RATE))
        for k, off in enumerate((0, 2)):
            add_wrapped(buf, 0.40 * pluck_bass(midi_hz(chord[k % 2 * 2] - 12), beat * 2), int((t0 + off * beat) * RATE))
        # Broken-chord marimba in eighths.
        pattern = [0, 1, 2, 1, 0, 2, 1, 2]
        for i, p in enumerate(pattern):
            add_wrapped(buf, 0.12 * marimba(midi_hz(chord[p] + 12), 0.6), int((t0 + i * beat / 2) * RATE))
        notes, prev = melody_notes(rng, chord, beats_per_bar, 1, prev)
        for i, m in enumerate(notes):
            if m is not None and (b % 4 != 3 or i < 2):  # breathe at the end of each phrase
                add_wrapped(buf, 0.22 * bell(midi_hz(m - 12), 1.4, 0.6), int((t0 + i * beat) * RATE))
        for i in range(beats_per_bar * 2):  # soft shaker
            tick = band_noise(rng, int(0.06 * RATE), 5000, 11000) * np.exp(-t_axis(0.06) * 60)
            add_wrapped(buf, (0.03 if i % 2 else 0.018) * tick, int((t0 + i * beat / 2) * RATE))
    return normalise(buf, 0.8)


# ---------------------------------------------------------------- effects

def se_button():
    t = t_axis(0.09)
    f = 900 + 700 * t / t[-1]
    x = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 45)
    return fade_edges(normalise(x, 0.8))


def se_slip():
    """Sliding on ice: a bright whoosh that swells and fades."""
    rng = np.random.default_rng(3)
    n = int(0.45 * RATE)
    t = t_axis(0.45)
    x = 0.7 * band_noise(rng, n, 2500, 9000) + 0.3 * band_noise(rng, n, 800, 2500)
    x *= np.sin(np.pi * np.minimum(t / 0.45, 1)) ** 1.5
    return fade_edges(normalise(x, 0.6))


def se_collide():
    """A soft bump: a falling low tone with a short thud of noise."""
    rng = np.random.default_rng(4)
    t = t_axis(0.25)
    f = 170 * np.exp(-t * 8) + 55
    x = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 14)
    x += 0.5 * band_noise(rng, len(t), 60, 900) * np.exp(-t * 40)
    return fade_edges(normalise(x, 0.9))


def se_jump():
    """Spring pad: a rising 'boing' with wobble."""
    t = t_axis(0.5)
    f = 180 + 620 * (1 - np.exp(-t * 7)) + 35 * np.sin(2 * np.pi * 18 * t) * np.exp(-t * 3)
    x = np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 4.5)
    x += 0.25 * np.sin(2 * 2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 8)
    return fade_edges(normalise(x, 0.8))


def se_rock_move():
    """A stone pushed across ice: low grinding rumble with uneven bumps as it rolls."""
    rng = np.random.default_rng(6)
    n = int(0.55 * RATE)
    t = t_axis(0.55)
    rumble = band_noise(rng, n, 50, 500)
    bumps = 0.6 + 0.4 * np.sin(2 * np.pi * 11 * t + 2 * np.sin(2 * np.pi * 3 * t))
    x = rumble * bumps * env_adsr(n, 0.03, 0.1, 0.8, 0.25)
    x += 0.15 * band_noise(rng, n, 1500, 4000) * env_adsr(n, 0.01, 0.1, 0.3, 0.3)
    return fade_edges(normalise(x, 0.85))


def se_ice_break():
    """Cracked ice giving way: a sharp crack, then tinkling shards."""
    rng = np.random.default_rng(7)
    n = int(0.8 * RATE)
    t = t_axis(0.8)
    x = band_noise(rng, n, 1200, 12000) * np.exp(-t * 30)
    for k in range(3):  # three crack transients close together
        start = int((0.012 + 0.035 * k) * RATE)
        add_at(x, 0.8 * band_noise(rng, int(0.03 * RATE), 2000, 14000) * np.exp(-t_axis(0.03) * 120), start)
    for k in range(14):  # falling shards
        start = int((0.06 + rng.random() * 0.5) * RATE)
        f = 2500 + rng.random() * 4000
        add_at(x, 0.25 * bell(f, 0.25, 0.3), start)
    return fade_edges(normalise(x, 0.85))


def se_game_clear():
    """Stage clear: a bright rising arpeggio and a held major chord with sparkle."""
    buf = np.zeros(int(2.2 * RATE))
    rng = np.random.default_rng(8)
    for i, m in enumerate([72, 76, 79, 84]):
        add_at(buf, 0.5 * bell(midi_hz(m), 1.2), int(i * 0.12 * RATE))
        add_at(buf, 0.25 * marimba(midi_hz(m - 12), 0.6), int(i * 0.12 * RATE))
    chord_at = int(0.5 * RATE)
    for m in (72, 76, 79, 84, 88):
        add_at(buf, 0.3 * bell(midi_hz(m), 1.7), chord_at)
    add_at(buf, 0.5 * pad([midi_hz(60), midi_hz(64), midi_hz(67)], 1.7), chord_at)
    for k in range(10):
        add_at(buf, 0.12 * bell(midi_hz(96 + int(rng.integers(0, 8))), 0.4, 0.2), chord_at + int(k * 0.09 * RATE))
    return fade_edges(normalise(buf, 0.85), 20)


def se_game_fail():
    """Stage failed: a soft falling 'wah-wah' of four notes, not harsh."""
    buf = np.zeros(int(2.0 * RATE))
    for i, m in enumerate([67, 66, 65, 64]):
        length = 0.35 if i < 3 else 0.9
        t = t_axis(length)
        f = midi_hz(m) * (1 + 0.012 * np.sin(2 * np.pi * 6 * t) * (t > 0.15))
        ph = 2 * np.pi * np.cumsum(f) / RATE
        tone = (np.sin(ph) + 0.4 * np.sin(2 * ph) + 0.15 * np.sin(3 * ph)) * env_adsr(len(t), 0.02, 0.1, 0.7, 0.15)
        add_at(buf, 0.5 * tone, int(i * 0.4 * RATE))
    return fade_edges(normalise(buf, 0.75), 20)


# ---------------------------------------------------------------- encoding

TRACKS = [
    ("audio/bgm/title_stage_select.mp3", title_theme, BGM_KBPS),
    ("audio/bgm/puzzle.mp3", puzzle_theme, BGM_KBPS),
    ("audio/se/btn.mp3", se_button, SE_KBPS),
    ("audio/se/slip.mp3", se_slip, SE_KBPS),
    ("audio/se/collide.mp3", se_collide, SE_KBPS),
    ("audio/se/jump.mp3", se_jump, SE_KBPS),
    ("audio/se/rock_move.mp3", se_rock_move, SE_KBPS),
    ("audio/se/ice_break.mp3", se_ice_break, SE_KBPS),
    ("audio/se/game_clear.mp3", se_game_clear, SE_KBPS),
    ("audio/se/game_fail.mp3", se_game_fail, SE_KBPS),
]


def encode(samples, rel, kbps):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pcm = (np.clip(samples, -1, 1) * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        subprocess.run(["lame", "--quiet", "--cbr", "-b", str(kbps), "-m", "m", "-q", "2",
                        "--noreplaygain", wav, path], check=True)
    return rel


def build():
    return [encode(make(), rel, kbps) for rel, make, kbps in TRACKS]


if __name__ == "__main__":
    for rel in build():
        print(rel)
