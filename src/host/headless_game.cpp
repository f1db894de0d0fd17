// SPDX-License-Identifier: GPL-3.0-or-later
// A playable game without a display: the platform wired up, loaded on the virtual clock.
#include "host/headless_game.h"

namespace yolkanto {

HeadlessGame::HeadlessGame(MessageBoxes& boxes, PictureDecoder& decoder, std::ostream& warnings,
                           HostOptions options)
    : files_(std::move(options.programFolder), decoder),
      warnings_(warnings),
      platform_{boxes, random_, files_, decoder, options.clockSeed, warnings_},
      game_(platform_) {
    game_.dispatcher.setParking(options.parking);
    game_.dispatcher.setDeferral(options.deferral);
    game_.dispatcher.load();
}

}  // namespace yolkanto
