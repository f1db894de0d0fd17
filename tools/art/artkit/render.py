# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the drawings under assets/art to RGBA images with rsvg-convert.

The drawings name their colours as `var(--name)`; the names come from assets/art/palette.css,
so one edit there recolours every picture. Shared gradients and filters live once in
lib-defs.svg and are poured into each drawing's empty `<defs id="shared"/>`.
Lettering uses only the faces gathered by fonts.py, through a private fontconfig, so the
pixels do not depend on the other fonts a machine happens to have.
"""

import copy
import io
import itertools
import os
import re
import subprocess
import xml.etree.ElementTree as ET

from PIL import Image

SVG_NS = "http://www.w3.org/2000/svg"
XLINK_NS = "http://www.w3.org/1999/xlink"
ET.register_namespace("", SVG_NS)
ET.register_namespace("xlink", XLINK_NS)

_VAR = re.compile(r"var\(--([a-z0-9-]+)\)")
_PALETTE_LINE = re.compile(r"--([a-z0-9-]+)\s*:\s*(#[0-9a-fA-F]{6})\s*;")
_SHARED_SLOT = '<defs id="shared"/>'


def load_palette(path):
    with open(path, encoding="utf-8") as f:
        palette = dict(_PALETTE_LINE.findall(f.read()))
    if not palette:
        raise SystemExit(f"{path}: no colours found")
    return palette


def shared_defs(lib_path):
    with open(lib_path, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r'<defs id="shared">(.*?)</defs>', text, re.S)
    if not m:
        raise SystemExit(f"{lib_path}: no <defs id=\"shared\"> block")
    return m.group(1)


class Renderer:
    """Prepared copies of the drawings in a work folder, and rsvg-convert to draw them.

    A renderer draws at one density: `scale` device pixels to one window pixel. At 1 a picture
    comes out at its own size; at a high density at the size the window shows it, times the
    scale, so that nothing has to be resampled on the screen.
    """

    def __init__(self, art_dir, fonts_dir, work_dir):
        self.scale = 1
        self.art_dir = art_dir
        self.work_dir = work_dir
        self.src_dir = os.path.join(work_dir, "src")
        os.makedirs(self.src_dir, exist_ok=True)
        self.palette = load_palette(os.path.join(art_dir, "palette.css"))
        self.defs = shared_defs(os.path.join(art_dir, "lib-defs.svg"))
        self.env = self._font_env(fonts_dir)
        self._serial = itertools.count(1)  # shared by the renderers at other densities
        for name in sorted(os.listdir(art_dir)):
            if name.endswith(".svg"):
                self._prepare(name)

    def _font_env(self, fonts_dir):
        conf = os.path.join(self.work_dir, "fonts.conf")
        cache = os.path.join(self.work_dir, "fontcache")
        with open(conf, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                    f"<fontconfig><dir>{os.path.abspath(fonts_dir)}</dir>"
                    f"<cachedir>{cache}</cachedir></fontconfig>\n")
        env = dict(os.environ)
        env["FONTCONFIG_FILE"] = conf
        env.pop("FONTCONFIG_PATH", None)
        return env

    def colour(self, name):
        return self.palette[name]

    def rgb(self, name):
        h = self.palette[name]
        return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))

    def _substitute(self, text, origin):
        def one(m):
            name = m.group(1)
            if name not in self.palette:
                raise SystemExit(f"{origin}: colour --{name} is not in palette.css")
            return self.palette[name]

        text = text.replace(_SHARED_SLOT, f'<defs id="shared">{self.defs}</defs>')
        return _VAR.sub(one, text)

    def _prepare(self, name):
        with open(os.path.join(self.art_dir, name), encoding="utf-8") as f:
            text = self._substitute(f.read(), name)
        with open(os.path.join(self.src_dir, name), "w", encoding="utf-8") as f:
            f.write(text)

    def at(self, scale):
        """The same drawings, drawn at another density."""
        other = copy.copy(self)
        other.scale = scale
        return other

    def size(self, width, height, shown=None):
        """The pixels a picture of width x height, shown at `shown`, has at this density."""
        if self.scale == 1:
            return width, height
        shown = shown or (width, height)
        return round(shown[0] * self.scale), round(shown[1] * self.scale)

    def render(self, name, width, height, variant=None, texts=None, attrs=None, shown=None):
        """Draws assets/art/<name> at width x height pixels, or at a high density at `shown`
        (the size a stretched image shows it at) times the scale.

        variant keeps one of the groups marked class="variant" and drops the others;
        texts replaces the text of elements by id; attrs sets attributes by id, "" being the
        drawing itself.
        """
        path = os.path.join(self.src_dir, name)
        wanted = self.size(width, height, shown)
        drawn = wanted
        if shown and shown != (width, height) and self.scale != 1:
            # Stretched in the window, so stretched here as well. Lettering laid out under
            # a clearly uneven stretch comes out with other spacing than at its own shape:
            # such a picture is drawn in its own shape and then stretched.
            if abs(shown[0] / shown[1] - width / height) > 0.02 * width / height:
                drawn = (wanted[0], round(wanted[0] * height / width))
            else:
                attrs = dict(attrs or {}, **{"": {"preserveAspectRatio": "none"}})
        if variant or texts or attrs:
            path = self._edited_copy(name, variant, texts or {}, attrs or {})
        png = subprocess.run(
            ["rsvg-convert", "--width", str(drawn[0]), "--height", str(drawn[1]), path],
            check=True, capture_output=True, env=self.env).stdout
        image = Image.open(io.BytesIO(png)).convert("RGBA")
        if image.size != drawn:
            raise SystemExit(f"{name}: rendered {image.size}, wanted {drawn}")
        if drawn != wanted:
            image = image.resize(wanted, Image.LANCZOS)
        return image

    def _edited_copy(self, name, variant, texts, attrs):
        tree = ET.parse(os.path.join(self.src_dir, name))
        root = tree.getroot()
        found = set()
        for parent in root.iter():
            for child in list(parent):
                if "variant" in child.get("class", "").split():
                    if child.get("id") == variant:
                        found.add(variant)
                    else:
                        parent.remove(child)
        if variant and variant not in found:
            raise SystemExit(f"{name}: no variant {variant!r}")
        by_id = {e.get("id"): e for e in root.iter() if e.get("id")}
        by_id[""] = root
        for key, value in texts.items():
            element = by_id[key]
            for child in list(element):
                element.remove(child)
            element.text = value
        for key, values in attrs.items():
            for attr, value in values.items():
                by_id[key].set(attr, value)
        # Next to the originals, so references to sibling drawings still resolve.
        path = os.path.join(self.src_dir, f"_edit{next(self._serial)}-{name}")
        tree.write(path, encoding="utf-8", xml_declaration=True)
        return path

    def write_svg(self, name, text):
        """Adds a drawing composed by the generator itself (palette names allowed)."""
        path = os.path.join(self.src_dir, name)
        # The renderers at other densities compose the same drawing side by side: each writes
        # a copy of its own and puts it in place whole, so that rsvg-convert never reads a
        # drawing that another renderer is halfway through writing.
        draft = f"{path}.{next(self._serial)}"
        with open(draft, "w", encoding="utf-8") as f:
            f.write(self._substitute(text, name))
        os.replace(draft, path)
        return name
