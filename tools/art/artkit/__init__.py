# SPDX-License-Identifier: GPL-3.0-or-later
"""The picture generator's toolkit: SVG rendering, picture encoders and the picture list."""
