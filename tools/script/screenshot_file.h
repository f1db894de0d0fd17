// SPDX-License-Identifier: GPL-3.0-or-later
// A screenshot written to disk whole or not at all.
#pragma once

#include <optional>
#include <string>

class QImage;

namespace yolkanto {

// Writes `image` as a PNG file named by `path`, whose bytes are taken as they are whatever
// the locale. The file is written beside its place and renamed into it only once it is whole
// on the disk: when anything fails (a full disk), nothing new is left behind and whatever
// the name held before stays as it was. Returns why it failed, or nothing.
std::optional<std::string> writePng(const QImage& image, const std::string& path);

}  // namespace yolkanto
