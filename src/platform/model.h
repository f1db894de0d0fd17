// SPDX-License-Identifier: GPL-3.0-or-later
// All elements of one window: lookup by name, the change revision and the changed elements.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/element.h"

namespace yolkanto {

class Model {
public:
    Model() = default;
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    // Every element in the order it was made.
    const std::vector<Element*>& elements() const { return elements_; }
    Element* find(std::string_view name) const;

    // Grows by one with every property write that changed a value.
    std::uint64_t revision() const { return revision_; }
    // Grows with every change the player could notice: anything that shows on a shown
    // element, any visibility, any timer.
    std::uint64_t seenRevision() const { return seenRevision_; }
    // Grows with every change of an element's visibility.
    std::uint64_t visibilityRevision() const { return visibilityRevision_; }

    // Elements inside hidden containers or hidden themselves that changed since the last call
    // of forgetHiddenChanges(); a later change of visibility may bring them to the screen.
    const std::vector<Element*>& hiddenChanges() const { return hiddenChanges_; }
    void forgetHiddenChanges() { hiddenChanges_.clear(); }

    // Elements whose look may have changed since the last call, each once.
    std::vector<Element*> takeDirty();

private:
    friend class Element;
    void add(Element& element);
    void noteChange(Element& element, Shows shows, bool visibility);

    std::vector<Element*> elements_;
    std::unordered_map<std::string_view, Element*> byName_;
    std::vector<Element*> dirty_;
    std::vector<Element*> hiddenChanges_;
    std::uint64_t revision_ = 0;
    std::uint64_t seenRevision_ = 0;
    std::uint64_t visibilityRevision_ = 0;
};

}  // namespace yolkanto
