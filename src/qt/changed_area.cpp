// SPDX-License-Identifier: GPL-3.0-or-later
// Which part of the window a batch of model changes asks to repaint.
#include "qt/changed_area.h"

#include "qt/painter.h"

namespace yolkanto {

namespace {

bool containersShown(const Element& e) { return !e.container() || e.container()->isShown(); }

// A hidden element covers nothing: only where a shown one lies is ever repainted for it.
QRect coveredBy(const Element& e) { return e.Visible ? paintedRect(e) : QRect(); }

}  // namespace

ChangedArea::ChangedArea(Form1& form) : form_(form) {
    form_.takeDirty();
    for (auto e : form_.elements()) drawn_[e] = {coveredBy(*e), e->Visible};
}

QRegion ChangedArea::take() {
    QRegion changed;
    for (Element* e : form_.takeDirty()) {
        if (e->kind() == Kind::Window) {
            changed += paintedRect(*e);
            continue;
        }
        // Inside a hidden frame nothing shows. A frame that was hidden or shown is itself among
        // the changes, and its whole rectangle is repainted with everything in it.
        Drawn& before = drawn_[e];
        Drawn now{coveredBy(*e), e->Visible};
        if (containersShown(*e) && (before.visible || now.visible)) {
            changed += before.rect;
            changed += now.rect;
        }
        before = now;
    }
    return changed;
}

}  // namespace yolkanto
