// SPDX-License-Identifier: GPL-3.0-or-later
// Which part of the window a batch of model changes asks to repaint.
#pragma once

#include <QRect>
#include <QRegion>

#include <unordered_map>
#include <vector>

#include "form/form1.h"

namespace yolkanto {

class ChangedArea {
public:
    // Starts from the window as the model shows it now.
    explicit ChangedArea(Form1& form);

    // The client pixels that the changes since the last call have made stale: where each
    // changed element was drawn and where it is drawn now. A change of the window itself (its
    // background colour or picture) makes all of it stale. Changes that were not seen and still
    // are not, such as a picture flipping inside a hidden frame, cost nothing.
    QRegion take();

private:
    struct Drawn {
        QRect rect;    // where drawing it covers, while its own Visible holds
        bool visible;  // its own Visible
    };

    Form1& form_;
    std::unordered_map<const Element*, Drawn> drawn_;
};

// The places of `changed` that lie apart, each the pieces of it that touch one another: a tick
// that turns the reels and counts the prize changes a few small places far from each other, and
// each goes to the screen on its own rather than as the rectangle that bounds them all.
std::vector<QRegion> placesApart(const QRegion& changed);

}  // namespace yolkanto
