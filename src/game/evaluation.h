// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring three reels against the prize table.
#pragma once

#include <array>
#include <optional>

#include "form/form1.h"

namespace yolkanto {

// The symbol a result element shows: the holder whose very picture it shares, if any.
std::optional<int> symbolShown(Form1& f, const Image& result);

// The prize in rings of the first row of the table that the reels satisfy.
std::optional<int> prizeFor(const std::array<std::optional<int>, 3>& reels);

}  // namespace yolkanto
