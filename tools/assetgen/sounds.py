"""Synthesized sound effects and looping music tracks, written as mono MP3 through sox and lame.

Notes are rendered with numpy; sox adds the room, lame encodes. Music loops are a whole number
of bars, cut 30 ms before a downbeat: note tails that run past the end are folded back onto
the start, reverb is taken from the second of two back-to-back copies, and both ends are faded
over a few milliseconds to zero, so the track repeats without a click.
"""
import os
import random
import subprocess
import wave

import numpy as np

SR = 44100
A4 = 440.0


def hz(note):
    """MIDI note number to frequency."""
    return A4 * 2 ** ((note - 69) / 12)


def _t(dur):
    return np.arange(int(dur * SR)) / SR


def env(n, a=0.005, d=0.1, s=0.6, r=0.08, hold=None):
    """Attack-decay-sustain-release over n samples; `hold` is the time before release."""
    total = n / SR
    hold = total - r if hold is None else hold
    t = np.arange(n) / SR
    e = np.where(t < a, t / max(a, 1e-6), s + (1 - s) * np.exp(-(t - a) / max(d, 1e-6)))
    rel = np.clip((t - hold) / max(r, 1e-6), 0, 1)
    return e * (1 - rel)


def tone(freq, dur, kind="sine", vib=0.0, sweep=0.0):
    t = _t(dur)
    f = freq * (1 + vib * np.sin(2 * np.pi * 5.5 * t)) * (1 + sweep * t / max(dur, 1e-6))
    ph = 2 * np.pi * np.cumsum(f) / SR
    if kind == "sine":
        return np.sin(ph)
    if kind == "tri":
        return 2 / np.pi * np.arcsin(np.sin(ph))
    if kind == "square":   # band-limited-ish: odd harmonics up to the 7th
        return sum(np.sin(k * ph) / k for k in (1, 3, 5, 7)) * 0.8
    if kind == "bell":
        return (np.sin(ph) + 0.5 * np.sin(2.76 * ph) * np.exp(-t * 6)
                + 0.25 * np.sin(5.4 * ph) * np.exp(-t * 10))
    raise ValueError(kind)


def noise(dur, seed=1, bright=True):
    x = np.random.default_rng(seed).uniform(-1, 1, int(dur * SR))
    return np.diff(x, prepend=0) * 0.6 if bright else np.convolve(x, np.ones(8) / 8, "same")


def decay(n, rate):
    return np.exp(-np.arange(n) / SR * rate)


def mix(total, parts):
    """parts: (start seconds, samples, gain); returns one buffer of `total` seconds."""
    out = np.zeros(int(total * SR) + 1)
    for start, x, g in parts:
        i = int(start * SR)
        j = min(len(out), i + len(x))
        out[i:j] += g * x[:j - i]
    return out


def note(freq, dur, kind="sine", a=0.005, d=0.1, s=0.6, r=0.06, vib=0.0, sweep=0.0):
    x = tone(freq, dur + r, kind, vib, sweep)
    return x * env(len(x), a, d, s, r, hold=dur)


# ---- effects -----------------------------------------------------------------------------

def fx_click():
    x = tone(1400, 0.05, "sine", sweep=-0.5) * decay(int(0.05 * SR), 90)
    return mix(0.06, [(0, x, 0.8), (0, noise(0.01) * decay(int(0.01 * SR), 400), 0.4)])


def fx_match():
    parts = []
    for k, n in enumerate((72, 76, 79, 84)):
        x = note(hz(n), 0.07, "tri", d=0.05, s=0.3, r=0.06, sweep=0.08)
        parts.append((k * 0.06, x, 0.55))
    parts.append((0.24, note(hz(96), 0.05, "bell", s=0.2, r=0.2), 0.25))
    return mix(0.55, parts)


def fx_wrong():
    parts = [(0, note(hz(52), 0.12, "square", d=0.08, s=0.5, r=0.04, sweep=-0.05), 0.35),
             (0.13, note(hz(47), 0.16, "square", d=0.1, s=0.4, r=0.06, sweep=-0.08), 0.35)]
    return mix(0.4, parts)


def fx_coins():
    return mix(0.7, [(0, note(hz(83), 0.07, "square", s=0.4, r=0.02), 0.3),
                     (0.07, note(hz(88), 0.35, "square", d=0.15, s=0.2, r=0.2), 0.3),
                     (0.07, note(hz(100), 0.3, "bell", s=0.1, r=0.25), 0.15)])


def fx_power_up():
    parts = [(k * 0.045, note(hz(60 + n), 0.06, "tri", s=0.5, r=0.05, vib=0.01), 0.4)
             for k, n in enumerate((0, 4, 7, 12, 16, 19, 24, 28))]
    parts.append((0.36, note(hz(91), 0.3, "bell", s=0.2, r=0.3), 0.3))
    return mix(0.9, parts)


def fx_ready_go():
    beep = note(hz(79), 0.11, "square", s=0.6, r=0.03)
    go = sum(note(hz(n), 0.45, "tri", d=0.3, s=0.5, r=0.2) for n in (84, 88, 91))
    return mix(1.25, [(0, beep, 0.35), (0.3, beep, 0.35), (0.6, go, 0.3),
                      (0.6, note(hz(96), 0.4, "bell", s=0.2, r=0.3), 0.2)])


def fx_level_up():
    parts = [(k * 0.12, note(hz(n), 0.11, "square", s=0.6, r=0.04), 0.25)
             for k, n in enumerate((72, 76, 79, 84, 79, 84))]
    chord = sum(note(hz(n), 0.9, "tri", d=0.4, s=0.6, r=0.4, vib=0.006) for n in (72, 76, 79, 84))
    parts += [(0.72, chord, 0.28), (0.72, note(hz(96), 0.8, "bell", s=0.2, r=0.5), 0.2)]
    return mix(2.1, parts)


def fx_game_over():
    parts = [(k * 0.32, note(hz(n), 0.28 if k < 3 else 0.8, "square", d=0.2, s=0.7, r=0.1,
                             vib=0.012 if k == 3 else 0.004), 0.3)
             for k, n in enumerate((67, 66, 65, 64))]
    return mix(2.0, parts)


def fx_tick():
    tick = tone(2200, 0.03) * decay(int(0.03 * SR), 120)
    return mix(0.3, [(0, tick, 0.6), (0, note(hz(88), 0.08, "square", s=0.3, r=0.05), 0.2)])


EFFECTS = {
    "button_Click": fx_click, "match_3_COLORS": fx_match, "Wrong_color_tap": fx_wrong,
    "coins_win": fx_coins, "power_up": fx_power_up, "start_ready_go": fx_ready_go,
    "LEVEL UP_success_screen": fx_level_up, "game over failure": fx_game_over,
    "game_over_timer": fx_tick,
}

# ---- music -------------------------------------------------------------------------------

KICK = lambda: tone(110, 0.22, sweep=-0.6) * decay(int(0.22 * SR), 18)  # noqa: E731
SNARE = lambda: noise(0.16, 7) * decay(int(0.16 * SR), 28) * 0.8 + \
    tone(190, 0.16) * decay(int(0.16 * SR), 35) * 0.4  # noqa: E731
HAT = lambda: noise(0.04, 3) * decay(int(0.04 * SR), 120)  # noqa: E731

# name: bpm, bars, root, scale steps, chords (scale degrees), lead, pad, drum style, seed
TRACKS = {
    "bagroundMusic": (120, 16, 60, (0, 2, 4, 5, 7, 9, 11), (0, 5, 3, 4), "tri", "square", "pop", 3),
    "cool_Theme_bg": (120, 16, 57, (0, 2, 3, 5, 7, 8, 10), (0, 5, 2, 6), "bell", "tri", "soft", 8),
    "night_and_Egypt_theme_bg": (100, 12, 52, (0, 1, 4, 5, 7, 8, 10), (0, 0, 6, 1), "square",
                                 "tri", "march", 5),
    "sound_xmas": (125, 16, 62, (0, 2, 3, 5, 7, 8, 11), (0, 3, 4, 0), "square", "tri", "skip", 13),
}

RHYTHMS = [(1, 1, 1, 1), (1.5, 0.5, 1, 1), (0.5, 0.5, 1, 0.5, 0.5, 1), (1, 0.5, 0.5, 2),
           (2, 1, 1), (0.5, 0.5, 0.5, 0.5, 1, 1)]


def _degree(scale, root, d):
    return root + 12 * (d // 7) + scale[d % 7]


def _phrase(rnd, chords, d, ending=False):
    """Two bars over two chords, chord tones on strong beats and steps between."""
    out, beat = [], 0.0
    for b, chord in enumerate(chords):
        if ending and b == 1:
            out.append((4.0, 7, 2.0))      # land on the tonic, then rest into the loop point
            return out, 7
        rhythm = RHYTHMS[rnd.randrange(len(RHYTHMS))]
        for dur in rhythm:
            tones = [chord + k for k in (0, 2, 4, 7)]
            if beat % 1 == 0 or rnd.random() < 0.4:
                d = min(tones, key=lambda x: abs(x - d) + rnd.random() * 2.5)
            else:
                d += rnd.choice((-1, 1))
            d = max(4, min(13, d))
            out.append((beat, d, dur * 0.9))
            beat += dur
    return out, d


def _melody(rnd, bars, chords, scale, root):
    """Phrases A B A C ... with the last one resolving to the tonic."""
    made, notes, d = {}, [], 7
    count = bars // 2
    for k in range(count):
        pair = (chords[(2 * k) % len(chords)], chords[(2 * k + 1) % len(chords)])
        key = "END" if k == count - 1 else ("A" if k % 2 == 0 else "BC"[(k // 2) % 2])
        if key not in made:
            made[key], d = _phrase(rnd, pair, d, ending=(key == "END"))
        notes += [(k * 8 + off, deg, dur) for off, deg, dur in made[key]]
    return notes


def render_music(name):
    bpm, bars, root, scale, chords, lead, pad, style, seed = TRACKS[name]
    rnd = random.Random(seed)
    beat = 60 / bpm
    length = bars * 4 * beat
    parts = []
    for off, deg, dur in _melody(rnd, bars, chords, scale, root):
        parts.append((off * beat, note(hz(_degree(scale, root, deg) + 12), dur * beat, lead,
                                       d=0.15, s=0.55, r=0.08, vib=0.004), 0.2))
    for bar in range(bars):
        c = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        for k in range(8):   # arpeggio in eighths
            deg = c + (0, 2, 4, 2, 7, 4, 2, 4)[k]
            parts.append((t0 + k * beat / 2, note(hz(_degree(scale, root, deg)), beat * 0.4, pad,
                                                  d=0.1, s=0.3, r=0.05), 0.07))
        for k in range(4 if style != "march" else 2):
            step = 4 // (4 if style != "march" else 2)
            bass = _degree(scale, root - 24, c + (0, 4)[k % 2] if style == "pop" else c)
            parts.append((t0 + k * step * beat, note(hz(bass), beat * step * 0.8, "tri", d=0.2,
                                                     s=0.5, r=0.05), 0.38))
        _drums(parts, style, t0, beat)
    buf = mix(length + 2.0, parts)
    n = int(round(length * SR))
    loop = buf[:n].copy()
    loop[:len(buf) - n] += buf[n:]        # fold tails onto the start
    # start the file just before the downbeat, in the quiet end of the last bar
    return np.roll(loop, int(0.03 * SR))


def _drums(parts, style, t0, beat):
    if style == "soft":
        for k in range(8):
            parts.append((t0 + k * beat / 2, HAT(), 0.1 if k % 2 else 0.16))
        parts.append((t0, KICK(), 0.5))
        parts.append((t0 + 2.5 * beat, KICK(), 0.35))
        return
    for k in range(4):
        if style == "march" or k % 2 == 0:
            parts.append((t0 + k * beat, KICK(), 0.6))
        if k % 2 == 1:
            parts.append((t0 + k * beat, SNARE(), 0.3))
    for k in range(8):
        swing = 0.08 * beat if (style == "skip" and k % 2) else 0.0
        parts.append((t0 + k * beat / 2 + swing, HAT(), 0.12))


# ---- output ------------------------------------------------------------------------------

def _write_wav(path, x, normalise=True):
    if normalise:
        peak = np.max(np.abs(x)) or 1.0
        x = np.tanh(1.2 * x / peak) / np.tanh(1.2) * 0.89
    x = np.clip(x, -1, 1)
    pcm = (x * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def _fade_ends(x, ms=6):
    k = int(SR * ms / 1000)
    ramp = np.linspace(0, 1, k)
    x[:k] *= ramp
    x[-k:] *= ramp[::-1]
    x[0] = x[-1] = 0.0
    return x


def _read_wav(path):
    with wave.open(path, "rb") as w:
        return np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768


def _sox(src, dst, *effects):
    """Repeatable (no dither, fixed seed) so the same notes give the same file."""
    subprocess.run(["sox", "-V1", "-R", "-D", src, dst, "gain", "-4", *effects], check=True)


def make(path, out, tmp):
    name = os.path.splitext(os.path.basename(path))[0]
    raw, wet = os.path.join(tmp, "raw.wav"), os.path.join(tmp, "wet.wav")
    if name in EFFECTS:
        x = EFFECTS[name]()
        _write_wav(raw, _fade_ends(x, 3))
        _sox(raw, wet, "reverb", "20", "50", "30", "pad", "0", "0.1")
        x = _read_wav(wet)
    else:
        loop = render_music(name)
        n = len(loop)
        _write_wav(raw, np.concatenate([loop, loop]))
        _sox(raw, wet, "reverb", "35", "50", "60", "trim", f"{n}s", f"{n}s")
        x = _read_wav(wet)[:n]
    x = x * (0.9 / (np.max(np.abs(x)) or 1.0))
    _write_wav(raw, _fade_ends(x.copy()), normalise=False)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", "64", "-q", "2", raw, out], check=True)
