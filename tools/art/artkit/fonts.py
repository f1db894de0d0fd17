# SPDX-License-Identifier: GPL-3.0-or-later
"""The faces the pictures are lettered with: Debian's packaged files, linked into a folder of
their own under the names the drawings have always been lettered from, so that a private
fontconfig sees these and nothing else, whatever other fonts a machine has."""

import os

PARATYPE = "/usr/share/fonts/truetype/paratype"  # fonts-paratype
LIBERATION = "/usr/share/fonts/truetype/liberation2"  # fonts-liberation2

FACES = {
    "PTSans-Regular.ttf": f"{PARATYPE}/PTS55F.ttf",
    "PTSans-Bold.ttf": f"{PARATYPE}/PTS75F.ttf",
    "PTSansCaption-Bold.ttf": f"{PARATYPE}/PTC75F.ttf",
    "PTSansNarrow-Bold.ttf": f"{PARATYPE}/PTN77F.ttf",
    "LiberationSans-Regular.ttf": f"{LIBERATION}/LiberationSans-Regular.ttf",
    "LiberationSans-Bold.ttf": f"{LIBERATION}/LiberationSans-Bold.ttf",
}


def gather(work_dir):
    """A folder in work_dir that holds the lettering faces, and nothing else."""
    folder = os.path.join(work_dir, "fonts")
    os.makedirs(folder, exist_ok=True)
    for name, packaged in FACES.items():
        if not os.path.isfile(packaged):
            raise SystemExit(f"{packaged} is missing: install fonts-paratype and fonts-liberation2 "
                             "(scripts/setup does)")
        link = os.path.join(folder, name)
        if not os.path.lexists(link):
            os.symlink(packaged, link)
    return folder
