# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's own synthesiser: reads the scores under assets/sound and renders them."""

RATE = 48000  # samples a second, for every sound of the game
