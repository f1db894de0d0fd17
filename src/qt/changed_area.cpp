// SPDX-License-Identifier: GPL-3.0-or-later
// Which part of the window a batch of model changes asks to repaint.
#include "qt/changed_area.h"

#include <numeric>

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

std::vector<QRegion> placesApart(const QRegion& changed) {
    std::vector<QRect> pieces(changed.begin(), changed.end());
    // Each piece joins the place of the first piece it touches: its edge, or a corner.
    std::vector<size_t> placeOf(pieces.size());
    std::iota(placeOf.begin(), placeOf.end(), 0);
    auto root = [&](size_t i) {
        while (placeOf[i] != i) i = placeOf[i] = placeOf[placeOf[i]];
        return i;
    };
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size(); ++j)
            if (pieces[i].adjusted(-1, -1, 1, 1).intersects(pieces[j])) placeOf[root(j)] = root(i);
    std::vector<QRegion> places;
    std::vector<size_t> placeAt(pieces.size(), pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        size_t& at = placeAt[root(i)];
        if (at == pieces.size()) {
            at = places.size();
            places.emplace_back();
        }
        places[at] += pieces[i];
    }
    return places;
}

}  // namespace yolkanto
