// SPDX-License-Identifier: GPL-3.0-or-later
// Element properties by their names in the game, and each as a short text.
#include "host/property_text.h"

#include <variant>

namespace yolkanto {

std::optional<PropertyText> propertyAsText(Element& e, PropertyName name) {
    auto ref = e.property(name);
    if (auto p = std::get_if<Property<std::string>*>(&ref)) return PropertyText{(**p).get(), true};
    if (auto p = std::get_if<Property<bool>*>(&ref))
        return PropertyText{(**p).get() ? "true" : "false", false};
    if (auto p = std::get_if<Property<Colour>*>(&ref)) return PropertyText{(**p).get().text(), false};
    if (auto p = std::get_if<Property<int>*>(&ref)) return PropertyText{std::to_string((**p).get()), false};
    if (auto p = std::get_if<Property<Picture>*>(&ref))
        return PropertyText{(**p).get() ? (**p).get()->name : "none", false};
    return std::nullopt;
}

}  // namespace yolkanto
