// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes on the screen: modal, over the game's window.
#pragma once

#include <QWidget>

#include <functional>

#include "platform/services.h"

namespace yolkanto {

class QtMessageBoxes : public MessageBoxes {
public:
    // Boxes open centred over `window`; `beforeOpening` runs first, so that the window shows
    // what the handler has done up to the box.
    void showOver(QWidget* window, std::function<void()> beforeOpening);

    Answer askYesNo(const std::string& prompt, const std::string& title) override;
    void tell(const std::string& prompt) override;

private:
    void giveBackTheKeyboard();

    QWidget* window_ = nullptr;
    std::function<void()> beforeOpening_;
};

}  // namespace yolkanto
