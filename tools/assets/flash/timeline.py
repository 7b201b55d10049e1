"""A small builder for our .lwf animation files (runtime/lwf/FORMAT.md): textures, objects with key
frames, named events, written as XML with fixed number formatting so two builds give the same bytes.
"""

KEY_ATTRS = ("x", "y", "scale", "scale-x", "scale-y", "rotation", "alpha", "ease")


def num(value):
    """Two decimals at most, no trailing zeros: 1.5, 320, -0.25."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Obj:
    def __init__(self, name, texture):
        self.name = name
        self.texture = texture
        self.keys = {}

    def key(self, frame, **values):
        """A key frame; Python names use underscores (scale_x, ease='in_out')."""
        attrs = {}
        for k, v in values.items():
            name = k.replace("_", "-")
            if name not in KEY_ATTRS:
                raise ValueError(f"{self.name}: unknown key attribute {k}")
            attrs[name] = v.replace("_", "-") if name == "ease" else v
        if frame in self.keys:
            self.keys[frame].update(attrs)
        else:
            self.keys[frame] = attrs
        return self


class Timeline:
    def __init__(self, width, height, fps, frames, end="stop"):
        self.width, self.height, self.fps, self.frames, self.end = width, height, fps, frames, end
        self.textures = []  # (name, anchor_x, anchor_y)
        self.objects = []
        self.events = []

    def texture(self, name, anchor_x=0.5, anchor_y=0.5):
        self.textures.append((name, anchor_x, anchor_y))
        return name

    def obj(self, name, texture):
        if texture not in [t[0] for t in self.textures]:
            raise ValueError(f"{name}: texture {texture} not declared")
        o = Obj(name, texture)
        self.objects.append(o)
        return o

    def event(self, frame, name):
        self.events.append((frame, name))

    def xml(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f'<lwf version="1" width="{num(self.width)}" height="{num(self.height)}" fps="{num(self.fps)}">']
        for name, ax, ay in self.textures:
            anchor = "" if (ax, ay) == (0.5, 0.5) else f' anchor-x="{num(ax)}" anchor-y="{num(ay)}"'
            out.append(f'  <texture name="{name}"{anchor}/>')
        out.append(f'  <movie frames="{self.frames}" end="{self.end}">')
        for o in self.objects:
            out.append(f'    <object name="{o.name}" texture="{o.texture}">')
            for frame in sorted(o.keys):
                if not 0 <= frame < self.frames:
                    raise ValueError(f"{o.name}: key frame {frame} outside the movie")
                attrs = "".join(
                    f' {k}="{v if k == "ease" else num(v)}"' for k, v in
                    sorted(o.keys[frame].items(), key=lambda kv: KEY_ATTRS.index(kv[0])))
                out.append(f'      <key frame="{frame}"{attrs}/>')
            out.append("    </object>")
        for frame, name in sorted(self.events):
            out.append(f'    <event frame="{frame}" name="{name}"/>')
        out.append("  </movie>")
        out.append("</lwf>")
        return "\n".join(out) + "\n"
