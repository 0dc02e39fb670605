#!/usr/bin/env python3
"""Lays out car levels from track segments: an authoring aid, not part of the game.

Each level below is a list of segments (straights, corners, table-tops, gaps, hurdle
slaloms, hammers, barrels, narrow roads, slow-motion zones, ...) that this script turns
into the pieces, the driving line and the intro of one level file. The written files
are what ships: after writing, a level is proven by the driver bot (see the levels
README), and a file may be tuned by hand afterwards.

    scripts/levels/trackgen.py            # writes every level this script knows
    scripts/levels/trackgen.py mode1/7    # writes one
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.normpath(os.path.join(HERE, "..", "..", "content", "data", "levels"))


def r3(v):
    return [round(c, 3) for c in v]


class Track:
    """A cursor that walks the track: where the road goes on, which way, how wide.
    `mode` is the level set, whose scenery the segments lay: the stunt set's boards by
    the jumps and rings over the gaps, the deadly set's barrier rails, the third set's
    parked cars and signs."""

    def __init__(self, mode, title, width=12.0):
        self.mode = mode
        self.title = title
        self.width = width
        self.x, self.z, self.h = 0.0, 0.0, 0  # h: heading in degrees (0 is +z, 90 is +x)
        self.pieces = []
        self.route = []
        self.names = {}
        self.finish_at = None
        self.pieces.append(self.piece("road", [0, -0.25, -15.0], name="StartRoad", size=[width, 0.5, 30]))
        self.pieces.append(self.piece("start", [0, 1.0, 0], name="StartPoint"))

    # ---- placing ----------------------------------------------------------------
    def fwd(self):
        a = math.radians(self.h)
        return math.sin(a), math.cos(a)

    def world(self, s, lateral=0.0, y=0.0):
        """The point `s` metres ahead of the cursor and `lateral` to its right."""
        fx, fz = self.fwd()
        rx, rz = fz, -fx
        return [self.x + fx * s + rx * lateral, y, self.z + fz * s + rz * lateral]

    def advance(self, s):
        fx, fz = self.fwd()
        self.x += fx * s
        self.z += fz * s

    def name(self, base):
        n = self.names.get(base, 0) + 1
        self.names[base] = n
        return f"{base}{n}"

    def piece(self, kind, at, name=None, **fields):
        p = {"kind": kind}
        if name:
            p["name"] = name
        p["at"] = r3(at)
        for k, v in fields.items():
            p[k] = r3(v) if isinstance(v, list) and v and isinstance(v[0], (int, float)) else v
        return p

    def add(self, kind, s, lateral=0.0, y=0.0, base=None, turned=True, **fields):
        if turned and self.h % 360 != 0 and "rot" not in fields and kind not in ("coin", "star", "magnet", "heart"):
            fields["rot"] = [0, self.h, 0]
        self.pieces.append(self.piece(kind, self.world(s, lateral, y), name=self.name(base) if base else None, **fields))

    def line(self, s, speed, lateral=0.0, y=0.0, **flags):
        p = {"at": r3(self.world(s, lateral, y)), "speed_kmh": speed}
        p.update(flags)
        self.route.append(p)

    def road(self, length, width=None, base=None):
        w = width or self.width
        self.add("road", length / 2, y=-0.25, base=base, size=[w, 0.5, length])

    def zone(self, s, tag, width=None, depth=2.0, base=None):
        self.add("zone", s, y=1.5, base=base, size=[width or self.width, 4.0, depth], tag=tag)

    def coins(self, s0, n, step=6.0, lateral=0.0):
        for i in range(n):
            self.add("coin", s0 + i * step, lateral, 0.9)


# ---- segments: each lays its pieces and line from the cursor and moves it on --------

def straight(t, length, speed=55, coins=0, lateral=0.0, star=False, heart=False, magnet=False,
             checkpoint=False, reset=False, zones=(), nitro=False, deco=None):
    t.road(length)
    # Each set's own scenery: the deadly set's straights run between barrier rails, the
    # third set's are lined with parked cars and turning signs.
    if t.mode == 1 and length >= 30:
        for side in (-1, 1):
            t.add("obstacle", length / 2, side * (t.width / 2 + 0.6), 0.5, size=[0.6, 1.0, length - 2], tag="Barrier")
    if deco is None:
        deco = t.mode == 2 and length >= 30
    if magnet:
        t.add("magnet", 8, lateral, 0.9, base="Magnet")
    if coins:
        t.coins(14, coins, step=min(6.0, (length - 20) / max(coins, 1)), lateral=lateral)
    if checkpoint:
        t.add("checkpoint", length * 0.3, y=1.5, base="Checkpoint")
    if reset:
        t.add("reset", length * 0.35, y=0.5, base="Reset")
    for i, tag in enumerate(zones):
        t.zone(length * (0.45 + 0.1 * i), tag, base=tag.capitalize())
    if star:
        t.add("star", length * 0.6, lateral, 0.9, base="Star")
    if heart:
        t.add("heart", length * 0.75, lateral, 0.9, base="Heart")
    if deco:
        side = t.width / 2 + 6
        t.add("deco_car", length * 0.5, side, 0.6, base="Parked", rot=[0, t.h - 90, 0], cars=5)
        t.add("spinner", length * 0.3, -side, 4, base="Sign", size=[4, 1.5, 0.2], axes="y", speed=45)
    if lateral:
        t.line(10, speed, lateral)
    t.line(length - 2, speed, lateral, nitro=True) if nitro else t.line(length - 2, speed, lateral)
    t.advance(length)


def turn(t, right=True, speed=20):
    """A square corner pad; the line slows for it and swings round its middle."""
    pad = t.width + 18
    t.road(10)
    t.line(4, 30)
    t.advance(10)
    t.add("road", pad / 2, y=-0.25, size=[pad, 0.5, pad], base="Corner")
    t.line(pad / 2 - 7, speed)
    t.advance(pad / 2)
    t.h = (t.h + (90 if right else -90)) % 360
    t.line(8, speed)
    t.line(pad / 2, 28)
    t.advance(pad / 2)


def table(t, angle=15.0, kick=12.0, top=14.0, speed=55, zones=("start_stunt", "End_stunt"), gap=0.0,
          width=None, star=True, coins_on_top=0):
    """A kicker, a table top `top` long (or a gap of `gap` metres) and a landing ramp."""
    w = width or t.width
    a = math.radians(angle)
    hgt = kick * math.sin(a)
    run = kick * math.cos(a)
    lead = 22.0
    t.road(lead)
    if t.mode == 0:
        # The stunt set's jumps are announced by a turning board beside the run-up.
        t.add("spinner", lead - 6, (w / 2 + 3) * (1 if t.names.get("JumpSign", 0) % 2 else -1), 3, base="JumpSign",
              size=[3.0, 1.2, 0.2], axes="y", speed=60)
    if zones[0]:
        t.zone(lead - 8, zones[0], width=w)
    t.line(lead - 12, speed)
    t.advance(lead)
    kick_at = run / 2 + 0.25 * math.sin(a)
    t.add("ramp", kick_at, y=kick / 2 * math.sin(a) - 0.25 * math.cos(a), base="Kicker",
          rot=[-angle, t.h, 0], size=[w, 0.5, kick])
    t.line(run * 0.8, speed, y=hgt * 0.8)
    if gap:
        # Nothing between the kicker's lip and the landing ramp but the fail floor; in the
        # stunt set a gold ring circles high over it.
        land0 = run + gap
        if t.mode == 0:
            t.add("rotator", run + gap / 2, 4.0, hgt + 8, base="GapRing", turned=False,
                  target=t.world(run + gap / 2, 0, hgt + 8), size=[1.2, 1.2, 1.2])
    else:
        t.add("road", run + top / 2, y=hgt / 2, base="Table", size=[w, hgt, top])
        if coins_on_top:
            t.coins(run + 2, coins_on_top, step=top / (coins_on_top + 1))
        t.line(run + top / 2, speed, y=hgt)
        land0 = run + top
    t.add("ramp", land0 + run / 2 - 0.25 * math.sin(a), y=kick / 2 * math.sin(a) - 0.25 * math.cos(a),
          base="Landing", rot=[angle, t.h, 0], size=[w, 0.5, kick], landing=True)
    t.advance(land0 + run)
    t.road(24)
    if zones[1]:
        t.zone(6, zones[1], width=w)
    if star:
        t.add("star", 14, y=0.9, base="Star")
    t.line(18, speed)
    t.advance(24)


def slalom(t, n, spacing=28.0, speed=35, barriers=True, width=10.0):
    """Hurdles across half the road, side to side; the line weaves through the gaps."""
    length = n * spacing + 20
    t.road(length, width=width)
    if barriers:
        for side in (-1, 1):
            t.add("obstacle", length / 2, side * (width / 2 + 0.6), 0.5, size=[0.6, 1.0, length - 4], tag="Barrier")
    half = width / 2
    hw = half - 0.6
    for i in range(n):
        s = 20 + i * spacing
        side = 1 if i % 2 == 0 else -1
        t.add("obstacle", s, side * (half - hw / 2), 0.6, base="Hurdle", size=[hw, 1.2, 0.8], tag="Hurdle")
        t.line(s - 10, speed, -side * 2.3)
        t.line(s + 2, speed, -side * 2.3)
    t.line(length - 2, speed + 10)
    t.advance(length)


def hammers(t, n, spacing=30.0, speed=40, periods=(1.5, 2.0, 2.5, 3.0)):
    length = n * spacing + 20
    t.road(length)
    for i in range(n):
        t.add("hammer", 20 + i * spacing, y=2.5, base="Hammer", size=[t.width - 1, 5, 2],
              period=periods[i % len(periods)])
    t.line(length - 2, speed)
    t.advance(length)


def barrels(t, n, spacing=18.0, speed=45, boom=True):
    """Loose barrels beside the line and explosive ones at the road's edge."""
    length = n * spacing + 20
    t.road(length)
    edge = t.width / 2 - 1.0
    for i in range(n):
        s = 15 + i * spacing
        side = 1 if i % 2 else -1
        if boom and i % 2 == 0:
            t.add("explosive_barrel", s, side * edge, 0.55, base="BoomBarrel", turned=False)
        else:
            t.add("prop", s, side * (edge - 0.5), 0.55, base="Barrel", tag="Barrel", turned=False)
    t.line(length - 2, speed)
    t.advance(length)


def narrow(t, length, width=6.0, speed=40, barriers=False, coins=0):
    """A narrow road: the car has a metre or two either side."""
    t.road(length, width=width, base="Narrow")
    if barriers:
        for side in (-1, 1):
            t.add("obstacle", length / 2, side * (width / 2 + 0.3), 0.5, size=[0.6, 1.0, length], tag="Barrier")
    if coins:
        t.coins(10, coins, step=(length - 20) / coins)
    t.line(8, speed)
    t.line(length - 2, speed)
    t.advance(length)


def pickups(t, length=60.0, speed=55, heart=True):
    """A magnet and a run of coins swinging across the road."""
    t.road(length)
    t.add("magnet", 6, 0, 0.9, base="Magnet")
    for i in range(8):
        t.add("coin", 12 + i * 5, 3.0 * math.sin(i / 2.0), 0.9)
    if heart:
        t.add("heart", length - 10, 0, 0.9, base="Heart")
    t.line(length - 2, speed)
    t.advance(length)


def cpchain(t, n=2, length=None, speed=55):
    """Checkpoints of the second kind: each shows the next once it has been passed."""
    length = length or 40.0 * n
    t.road(length)
    base = t.names.get("CP", 0)
    for i in range(n):
        nm = f"CP{base + i + 1}"
        fields = {"next": f"CP{base + i + 2}"} if i + 1 < n else {}
        if t.h % 360:
            fields["rot"] = [0, t.h, 0]
        t.pieces.append(t.piece("cpgetter", t.world(20 + i * 40, 0, 1.5), name=nm, **fields))
    t.names["CP"] = base + n
    t.line(length - 2, speed)
    t.advance(length)


def side_ramp(t, length=80.0, speed=75):
    """A fast straight with a banked side ramp along its edge: slow motion over it above 70."""
    t.road(length)
    t.zone(8, "sideon", base="SideOn")
    t.add("ramp", length / 2, t.width / 2 + 2, 0.6, base="SideRamp", rot=[0, t.h, 12], size=[4, 0.5, 30])
    t.zone(length - 8, "sideoff", base="SideOff")
    t.line(length - 2, speed)
    t.advance(length)


def gate(t, n, spacing=26.0, speed=38, width=10.0):
    """Hurdle gates: a hurdle at each edge and a lane through the middle."""
    length = n * spacing + 20
    t.road(length, width=width)
    for i in range(n):
        s = 20 + i * spacing
        lane = 3.2 if i % 3 else 3.6
        hw = (width - lane) / 2
        for side in (-1, 1):
            t.add("obstacle", s, side * (width / 2 - hw / 2), 0.6, base="Hurdle", size=[hw, 1.2, 0.8], tag="Hurdle")
        t.line(s - 8, speed)
        t.line(s + 3, speed)
    t.line(length - 2, speed + 10)
    t.advance(length)


def kickables(t, tag="Football", n=4, speed=50):
    """Loose balls or bottles beside the line, for the car to send flying."""
    length = n * 12 + 30
    t.road(length)
    for i in range(n):
        side = 1 if i % 2 else -1
        t.add("prop", 15 + i * 12, side * (t.width / 2 - 1.5), 0.35, base=tag, tag=tag, turned=False,
              mass=2 if tag == "Football" else 0.5)
    t.line(length - 2, speed)
    t.advance(length)


def plaza(t, length=50.0, speed=50, left=True):
    """A square beside the road with the hero's walk-up spot, parked cars and a turning sign."""
    t.road(length)
    side = -1 if left else 1
    off = t.width / 2 + 10
    t.add("road", length / 2, side * off, -0.25, base="Plaza", size=[16, 0.5, 36])
    t.add("walkup", length / 2, side * off, 1.5, base="WalkUp")
    t.add("deco_car", length / 2 - 12, side * off, 0.6, base="Parked", rot=[0, t.h + 90, 0], cars=3)
    t.add("rotator", length / 2 + 10, side * (off + 4), 3, base="Orbiter", turned=False,
          target=t.world(length / 2 + 10, side * (off + 8), 3), size=[1, 1, 1])
    t.line(length - 2, speed)
    t.advance(length)


def grip(t, length=50.0, speed=45, strong=False):
    """A grip zone (or a short very strong one) and the zone where the grip is lost again."""
    t.road(length)
    if strong:
        t.zone(10, "gg", depth=1.0, base="GripZone")
        t.zone(12.5, "lose", base="GripLost")
    else:
        t.zone(6, "grip", base="GripStart")
        t.zone(length - 6, "lose", base="GripLost")
    t.line(length - 2, speed)
    t.advance(length)


def rigid(t, length=50.0, speed=50):
    t.road(length)
    t.zone(8, "rigidon", base="RigidOn")
    t.zone(length - 8, "rigidoff", base="RigidOff")
    t.line(length - 2, speed)
    t.advance(length)


def finish(t, cut_scene=None, runoff=60.0, dance=False):
    """The finish line (or a cut-scene zone), a run-off and the last point of the line;
    `dance` puts the celebration on the run-off instead of the scene's dance stage."""
    t.road(30)
    t.line(20, 55)
    t.advance(30)
    if cut_scene:
        t.add("zone", 0, y=2.5, base="CutSceneZone", size=[t.width, 6, 3], tag=cut_scene)
    elif dance:
        t.add("finish", 0, y=2.5, base="Finish", dancepos=t.world(runoff / 2, 0, 0.6))
    else:
        t.add("finish", 0, y=2.5, base="Finish")
    t.add("road", runoff / 2, y=-0.25, size=[30, 0.5, runoff], base="RunOff")
    t.line(25, 30)
    t.advance(runoff)


def intro(t, style):
    """The intro flight: each level's own path, from where the camera looks first back to the start."""
    pts = [p["at"] for p in t.route]
    end, mid, q = pts[-1], pts[len(pts) // 2], pts[len(pts) // 4]
    side = 1 if style % 2 else -1
    hi = 18 + 6 * (style % 4)
    path = [
        {"at": [end[0] + side * 10, hi + 12, end[2]], "rot": [25, (t.h + 180) % 360, 0]},
        {"at": [mid[0] - side * 20, hi, mid[2]], "rot": [15, (t.h + 150 + 20 * (style % 3)) % 360, 0]},
    ]
    if style % 3:
        path.append({"at": [q[0] + side * 14, 8 + style % 5, q[2]], "rot": [10, 200 - 10 * (style % 4), 0]})
    path.append({"at": [0, 4, -12], "rot": [10, 0, 0]})
    for p in path:
        p["at"] = r3(p["at"])
    return {"speed": 30 + 5 * (style % 5), "rotation": 1 + 0.5 * (style % 3), "points": path}


def fail_floor(t):
    """One fail zone under the whole level: a car that leaves the road falls into it."""
    xs, zs = [], []
    for p in t.pieces:
        if p["kind"] in ("road", "ramp"):
            r = max(p["size"][0], p["size"][2]) / 2
            xs += [p["at"][0] - r, p["at"][0] + r]
            zs += [p["at"][2] - r, p["at"][2] + r]
    m = 40
    x0, x1, z0, z1 = min(xs) - m, max(xs) + m, min(zs) - m, max(zs) + m
    t.pieces.append(t.piece("fail_zone", [(x0 + x1) / 2, -14, (z0 + z1) / 2], name="FailFloor",
                            size=[x1 - x0, 4, z1 - z0]))


def footprint(p):
    """The ground a road or ramp piece covers, as (x0, x1, z0, z1); turns are quarter turns."""
    w, l = p["size"][0] / 2, p["size"][2] / 2
    if round(p.get("rot", [0, 0, 0])[1]) % 180 == 90:
        w, l = l, w
    return p["at"][0] - w, p["at"][0] + w, p["at"][2] - l, p["at"][2] + l


def crossings(t):
    """Pairs of road pieces far apart along the track that lie on top of each other: a shortcut."""
    ground = [(i, p) for i, p in enumerate(t.pieces) if p["kind"] in ("road", "ramp") and
              not p.get("name", "").startswith("Plaza")]
    out = []
    for a in range(len(ground)):
        for b in range(a + 4, len(ground)):
            (i, p), (j, q) = ground[a], ground[b]
            f, g = footprint(p), footprint(q)
            if f[0] < g[1] - 1 and g[0] < f[1] - 1 and f[2] < g[3] - 1 and g[2] < f[3] - 1:
                out.append((p.get("name", p["kind"]), q.get("name", q["kind"])))
    return out


def build(mode, number, title, segs, cut_scene=None, width=12.0):
    t = Track(mode, title, width)
    t.line(20, 45)
    for seg in segs:
        fn, kw = seg[0], seg[1] if len(seg) > 1 else {}
        fn(t, **kw)
    finish(t, cut_scene, dance=number % 4 == 2)
    fail_floor(t)
    for a, b in crossings(t):
        print(f"warning: mode{mode}/level_{number:02d}: {a} lies on {b}", file=sys.stderr)
    level = {"title": title, "pieces": t.pieces, "intro": intro(t, number), "route": t.route}
    return level


# ---- the levels ---------------------------------------------------------------------
R = lambda **k: (turn, dict(right=True, **k))
L = lambda **k: (turn, dict(right=False, **k))


def s(length, **k):
    return (straight, dict(length=length, **k))


def tt(**k):
    return (table, k)


def gap(g, **k):
    return (table, dict(gap=g, speed=k.pop("speed", 62), **k))


def big(g=9, **k):
    """The stunt set's big air: a long, steep kicker over a wide gap, in slow motion."""
    return (table, dict(gap=g, angle=20.0, kick=14.0, speed=k.pop("speed", 66), zones=("stunton", "stuntoff"), **k))


def sl(n, **k):
    return (slalom, dict(n=n, **k))


def hm(n, **k):
    return (hammers, dict(n=n, **k))


def br(n, **k):
    return (barrels, dict(n=n, **k))


def nr(length, **k):
    return (narrow, dict(length=length, **k))


def gt(n, **k):
    return (gate, dict(n=n, **k))


LEVEL_SPECS = {
    # The stunt set: big jumps and stunt zones, turns and gaps coming in a few at a time.
    (0, 4): ("Two Tables", [s(50, coins=5), tt(top=10), s(40, checkpoint=True, star=True), tt(top=24), s(40, coins=4), br(2)]),
    (0, 5): ("Right Hand Jump", [s(40, coins=5), tt(top=18), R(), s(50, checkpoint=True, coins=4),
                                 tt(top=12, zones=("stunton", "stuntoff")), s(40, heart=True), br(2)]),
    (0, 6): ("Long Table", [s(40, coins=4), tt(top=36, coins_on_top=4), s(40, checkpoint=True),
                            tt(top=10, zones=("Stunt", "")), L(), s(50, coins=5), tt(top=16), br(2)]),
    (0, 7): ("First Gap", [s(40, coins=4), tt(top=14), s(40, checkpoint=True, star=True), gap(4),
                           s(40, coins=4, reset=True), tt(top=20, zones=("stunton", "stuntoff")), br(2)]),
    (0, 8): ("Steep Kicker", [s(40, coins=4), tt(angle=18, top=16), R(), s(40, checkpoint=True), gap(5),
                              s(40, heart=True), tt(top=10), s(30, coins=3), br(3)]),
    (0, 9): ("S Bends", [s(40, coins=4), tt(top=12), R(), s(40), L(), s(40, checkpoint=True, coins=4),
                         tt(top=22, zones=("stunton", "stuntoff")), gap(5), s(40), br(2), gap(5)]),
    (0, 10): ("Magnet Air", [(pickups, {}), tt(top=14), gap(5), s(40, checkpoint=True), tt(angle=18, top=12),
                             L(), s(40, coins=5), tt(top=28, coins_on_top=5), br(3)]),
    (0, 11): ("Side Show", [s(40, coins=4), tt(top=12), (side_ramp, {}), s(30, checkpoint=True), gap(6),
                            R(), s(40, coins=4), tt(top=16), gap(5)]),
    (0, 12): ("Chain of Tables", [s(40, coins=4), tt(top=10), tt(top=10, zones=("", "")), tt(top=10, zones=("", "")),
                                  s(40, checkpoint=True), R(), s(40), gap(6, zones=("stunton", "stuntoff")),
                                  s(40, heart=True), tt(angle=18, top=20), br(4), gap(6)]),
    (0, 13): ("Narrow Top", [s(40, coins=4), tt(top=20, width=8), s(40, checkpoint=True), gap(6),
                             L(), s(40, coins=4), tt(top=12, width=8), R(), s(40), gap(5), tt(top=14), sl(3, width=12), br(2)]),
    (0, 14): ("Checkpoint Chain", [s(40, coins=4), tt(top=12), (cpchain, dict(n=3)), gap(6), L(), s(40),
                                   tt(angle=18, top=14, zones=("stunton", "stuntoff")), L(), s(40, coins=5),
                                   gap(6), tt(top=24), br(4), sl(2, width=12)]),
    (0, 15): ("Hurdle Hop", [s(40, coins=4), tt(top=14), (slalom, dict(n=3, width=12)), s(30, checkpoint=True),
                             gap(6), R(), s(40), tt(top=10), gap(7), s(40, heart=True), tt(angle=18, top=16), br(2)]),
    (0, 16): ("Wide Gaps", [s(40, coins=4), gap(6), s(30), big(8), s(40, checkpoint=True), R(), s(40),
                            gap(7, zones=("stunton", "stuntoff")), tt(top=12), L(), s(40, coins=4), gap(7), tt(top=30), br(4)]),
    (0, 17): ("Nitro Launch", [s(40, coins=4), tt(top=14), s(120, nitro=True, speed=90), s(40, checkpoint=True),
                               gap(7), tt(angle=18, top=14), R(), s(40), gap(7), tt(top=10), R(), s(40), gap(6), sl(3, width=12), br(4)]),
    (0, 18): ("Stunt Circuit", [s(40, coins=4), tt(top=12), R(), gap(6), s(30), R(), s(30, checkpoint=True),
                                tt(top=16, zones=("stunton", "stuntoff")), L(), gap(7), s(30), L(), s(40, coins=4),
                                tt(angle=18, top=12), gap(7), br(4), hm(2), sl(3, width=12)]),
    (0, 19): ("Sky Tables", [s(40, coins=4), tt(angle=18, top=10), gap(7), tt(angle=18, top=10), s(40, checkpoint=True),
                             R(), big(8), tt(top=10), gap(7), L(), s(40, heart=True), tt(angle=18, top=14, width=9),
                             gap(7), tt(top=10), br(4), sl(3, width=12)]),
    (0, 20): ("Hammer Jumps", [s(40, coins=4), tt(top=12), (hammers, dict(n=2)), gap(7), s(30, checkpoint=True),
                               tt(angle=18, top=10), R(), gap(7), tt(top=10, width=8), (narrow, dict(length=60, width=7)),
                               gap(7), L(), s(40), tt(angle=18, top=12), gap(7), tt(top=10), br(4)]),
    (0, 21): ("Stunt Master", [s(40, coins=4), big(9), tt(angle=18, top=10), gap(7), R(), s(30, checkpoint=True),
                               tt(top=10, width=8), gap(7), L(), (cpchain, dict(n=2)), tt(angle=18, top=10), gap(7),
                               tt(top=10), R(), s(40, heart=True), gap(7), tt(angle=18, top=10), gap(7), tt(top=10), br(4), sl(3, width=12)]),
}

D = {"width": 10.0}
CUT = {"cut_scene": "Animation"}
CUT2 = {"cut_scene": "Animationn"}

LEVEL_SPECS.update({
    # The deadly set: hurdles, hammers, barrels, narrow roads and slow-motion moments.
    (1, 4): ("Barrel Lane", [s(40, coins=5), br(4), s(40, checkpoint=True), sl(3), s(40, star=True)], D),
    (1, 5): ("Narrow Escape", [s(40, coins=4), nr(60, width=7, barriers=True), s(30, checkpoint=True), hm(2),
                               s(40, star=True, heart=True), sl(3), gt(2)], D),
    (1, 6): ("Gatekeeper", [s(40, coins=4), gt(3), R(), s(40, checkpoint=True), br(4), tt(top=12,
                            zones=("start_stunt", "End_stunt")), s(30, star=True)], D),
    (1, 7): ("Hammer Turn", [s(40, coins=4), hm(3), L(), s(30, checkpoint=True, reset=True), sl(4),
                             (grip, dict(strong=True)), s(40, star=True), br(5)], D),
    (1, 8): ("Slow Motion Mile", [s(40, coins=4), tt(top=10, zones=("stunton", "stuntoff")), sl(3), s(30, checkpoint=True),
                                  (side_ramp, {}), br(5), s(30, star=True, zones=("nos",)), gt(2)], D),
    (1, 9): ("Thin Ice", [s(40, coins=4), nr(50, width=6.5), R(), nr(60, width=7, barriers=True), s(30, checkpoint=True),
                          gt(3), hm(2), s(30, star=True), br(4), hm(2)], D),
    (1, 10): ("Blast Zone", [s(40, coins=4), br(6), sl(3), L(), s(40, checkpoint=True), br(4, boom=True), hm(2),
                             tt(top=14, zones=("stunton", "stuntoff")), s(30, star=True)], D),
    (1, 11): ("Crossfire", [s(40, coins=4), gt(4), sl(3), R(), s(30, checkpoint=True), hm(3), nr(60, width=6.5),
                            s(30, star=True, heart=True)], D),
    (1, 12): ("Grip and Go", [s(40, coins=4), (grip, {}), sl(4), s(30, checkpoint=True), (rigid, {}), br(5), L(), hm(3),
                              gap(4, speed=60), s(30, star=True), br(4)], D),
    (1, 13): ("Zig Zag", [s(40, coins=4), sl(3), R(), s(30), L(), sl(3), s(30, checkpoint=True), gt(3), R(), br(4),
                          s(30, star=True)], D),
    (1, 14): ("Hammer Time", [s(40, coins=4), hm(4), sl(4), s(30, checkpoint=True), hm(3, periods=(1.0, 1.5)), nr(60, width=6),
                              L(), gt(3), s(30, star=True)], D),
    (1, 15): ("Knife Edge", [s(40, coins=4), nr(80, width=6, coins=6), R(), s(30, checkpoint=True), sl(5),
                             tt(top=10, width=8, zones=("stunton", "stuntoff")), nr(60, width=5.5, barriers=True), br(4),
                             s(30, star=True), br(6), hm(2), gt(2)], D),
    (1, 16): ("Powder Keg", [s(40, coins=4), br(4), gt(4), L(), s(30, checkpoint=True), hm(3), sl(4), br(3),
                             s(30, star=True, zones=("nos",))], D),
    (1, 17): ("Slow Burn", [s(40, coins=4), tt(top=12, zones=("stunton", "stuntoff")), sl(4), (side_ramp, {}),
                            s(30, checkpoint=True), gt(4), R(), hm(3), gap(5, zones=("start_stunt", "End_stunt")), br(5),
                            s(30, star=True)], D),
    (1, 18): ("Gauntlet", [s(40, coins=4), sl(5), hm(3), R(), nr(60, width=6), s(30, checkpoint=True), gt(4), br(6),
                           L(), sl(4), s(30, star=True)], D),
    (1, 19): ("Deadly Bends", [s(40, coins=4), sl(3), R(), gt(3), L(), hm(3), R(), s(30, checkpoint=True), br(6),
                               nr(60, width=6, barriers=True), L(), sl(5), s(30, star=True, heart=True), br(4)], D),
    (1, 20): ("No Way Back", [s(40, coins=4), gt(5), sl(5), s(30, checkpoint=True), hm(4, periods=(1.0, 1.5)),
                              nr(80, width=5.5), R(), br(8), tt(top=10, width=8, zones=("stunton", "stuntoff")),
                              L(), gt(4), s(30, star=True)], D),
    (1, 21): ("Deadly Finale", [s(40, coins=4), sl(6), hm(4), R(), nr(70, width=5.5, barriers=True),
                                s(30, checkpoint=True), gt(5), br(8), L(), sl(5), gap(5, zones=("stunton", "stuntoff")),
                                R(), hm(4, periods=(1.0, 1.5)), nr(60, width=5.5), s(30, star=True)], D),
    # The third set: pick-ups, props and decorations, a little of everything, and cut-scene finishes.
    (2, 4): ("Kick Off", [s(40, coins=5), (kickables, {}), tt(top=14), s(40, checkpoint=True, star=True),
                          (plaza, {}), br(2), sl(2, width=12)], CUT),
    (2, 5): ("Bottle Run", [s(40, coins=4), (kickables, dict(tag="Bottle", n=6)), R(), s(40, checkpoint=True),
                            tt(top=18, zones=("stunton", "stuntoff")), (pickups, {}), br(3), sl(2, width=12)], {}),
    (2, 6): ("Show Square", [(pickups, {}), (plaza, dict(left=False)), L(), s(40, checkpoint=True), hm(2),
                             tt(top=12), s(30, star=True), br(4)], CUT2),
    (2, 7): ("Rigid Ride", [s(40, coins=4), (rigid, {}), gap(5), s(30, checkpoint=True), (kickables, {}), R(),
                            (grip, dict(strong=True)), s(30, star=True), br(4), sl(2, width=12)], CUT),
    (2, 8): ("Orbit", [s(40, coins=4, deco=True), tt(top=20, coins_on_top=4), (cpchain, dict(n=2)), L(), br(4),
                       s(30, star=True), (plaza, {}), sl(3, width=12), br(2)], {}),
    (2, 9): ("Double Feature", [s(40, coins=4), tt(top=10), tt(top=10, zones=("", "")), R(), s(30, checkpoint=True),
                                (kickables, dict(tag="Bottle")), nr(50, width=7), gap(6), s(30, star=True), br(4), sl(3, width=12)], CUT2),
    (2, 10): ("Side Attraction", [s(40, coins=4), (side_ramp, {}), R(), s(30, checkpoint=True), gt(3, width=12),
                                  (pickups, {}), L(), hm(3), tt(angle=18, top=14), s(30, star=True)], CUT),
    (2, 11): ("Stage Fright", [s(40, coins=4), gap(6), (plaza, {}), R(), (cpchain, dict(n=3)), sl(4, width=12),
                               br(5), tt(top=16, zones=("stunton", "stuntoff")), s(30, star=True)], {}),
    (2, 12): ("Night Parade", [s(40, coins=4, deco=True), (kickables, dict(n=6)), L(), nr(60, width=7), gap(6),
                               s(30, checkpoint=True), hm(3), R(), (rigid, {}), gt(3, width=12), s(30, star=True), br(2)], CUT2),
    (2, 13): ("Encore Loop", [s(40, coins=4), tt(top=12), R(), gap(6), R(), s(30, checkpoint=True), sl(4, width=12),
                              L(), br(6), L(), gap(7), s(30, star=True)], CUT),
    (2, 14): ("Red Carpet", [s(40, coins=4), (grip, {}), nr(70, width=6.5, coins=5), s(30, checkpoint=True),
                             tt(angle=18, top=12, width=8), gt(4, width=12), R(), hm(3), (kickables, dict(tag="Bottle")),
                             gap(7), s(30, star=True, heart=True), br(2)], {}),
    (2, 15): ("Grand Stand", [s(40, coins=4), gap(6), sl(4, width=12), R(), (cpchain, dict(n=3)), br(6), L(), hm(3),
                              nr(60, width=6), tt(top=12, zones=("stunton", "stuntoff")), gap(7), s(30, star=True)], CUT2),
    (2, 16): ("Curtain Call", [s(40, coins=4), gap(7), gt(4, width=12), R(), sl(5, width=12), s(30, checkpoint=True),
                               br(6), L(), hm(4), nr(70, width=6, barriers=True), gap(7), R(), tt(angle=18, top=10),
                               gap(7), s(30, star=True)], CUT),
})


def main(argv):
    only = None
    if argv:
        m, n = argv[0].replace("mode", "").split("/")
        only = (int(m), int(n))
    for (mode, number), (title, segs, *rest) in sorted(LEVEL_SPECS.items()):
        if only and only != (mode, number):
            continue
        opts = rest[0] if rest else {}
        level = build(mode, number, title, segs, **opts)
        path = os.path.join(LEVELS, f"mode{mode}", f"level_{number:02d}.json")
        write(path, level)
        print(path)


def write(path, level):
    lines = ["{", f'  "title": {json.dumps(level["title"])},', '  "pieces": [']
    lines += [f"    {json.dumps(p)}," for p in level["pieces"]]
    lines[-1] = lines[-1].rstrip(",")
    lines += ["  ],", f'  "intro": {json.dumps(level["intro"])},', '  "route": [']
    lines += [f"    {json.dumps(p)}," for p in level["route"]]
    lines[-1] = lines[-1].rstrip(",")
    lines += ["  ]", "}"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
