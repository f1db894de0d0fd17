// SPDX-License-Identifier: GPL-3.0-or-later
// Element properties by their names in the game, and each as a short text.
#pragma once

#include <optional>
#include <string>

#include "platform/element.h"

namespace yolkanto {

struct NamedProperty {
    const char* word;
    PropertyName name;
};

inline constexpr NamedProperty PropertyNames[] = {
    {"Caption", PropertyName::Caption},
    {"Tag", PropertyName::Tag},
    {"Text", PropertyName::Text},
    {"Enabled", PropertyName::Enabled},
    {"Visible", PropertyName::Visible},
    {"Value", PropertyName::Value},
    {"BackColor", PropertyName::BackColor},
    {"ForeColor", PropertyName::ForeColor},
    {"BorderColor", PropertyName::BorderColor},
    {"Picture", PropertyName::Picture},
    {"Interval", PropertyName::Interval},
};

struct PropertyText {
    std::string text;
    bool isText;  // a text property, as opposed to a flag, colour, picture or number written out
};

// A text as it is, "true"/"false", "#RRGGBB" or "system:N", the picture's name or "none", a
// number; nothing when the element has no such property.
std::optional<PropertyText> propertyAsText(Element& e, PropertyName name);

}  // namespace yolkanto
