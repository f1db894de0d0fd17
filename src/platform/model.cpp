// SPDX-License-Identifier: GPL-3.0-or-later
// All elements of one window: lookup by name, the change revision and the changed elements.
#include "platform/model.h"

#include <utility>

namespace yolkanto {

void Model::add(Element& element) {
    elements_.push_back(&element);
    byName_.emplace(element.name(), &element);
}

Element* Model::find(std::string_view name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void Model::noteChange(Element& element, Shows shows, bool visibility) {
    ++revision_;
    bool shown = element.isShown();
    if (visibility) ++visibilityRevision_;
    if (visibility || element.kind() == Kind::Timer || (shows == Shows::Yes && shown))
        ++seenRevision_;
    else if (shows == Shows::Yes && !shown && (hiddenChanges_.empty() || hiddenChanges_.back() != &element))
        hiddenChanges_.push_back(&element);
    if (shows == Shows::Yes && !element.dirty) {
        element.dirty = true;
        dirty_.push_back(&element);
    }
}

std::vector<Element*> Model::takeDirty() {
    for (auto element : dirty_) element->dirty = false;
    return std::exchange(dirty_, {});
}

}  // namespace yolkanto
