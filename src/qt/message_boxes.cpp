// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes on the screen: modal, over the game's window.
#include "qt/message_boxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStyle>

#include <malloc.h>

#include "qt/box_buttons.h"
#include "qt/fonts.h"
#include "qt/warning_sign.h"

namespace yolkanto {

namespace {

// Message boxes speak in the window's own font.
void inWindowFont(QMessageBox& box) { box.setFont(qtFont(Font{})); }

// The game's own buttons rather than Qt's standard ones, which Qt's translations would rename.
QPushButton* addButton(QMessageBox& box, const char* text, QMessageBox::ButtonRole role) {
    return box.addButton(QString::fromUtf8(text), role);
}

// The boxes themselves, each shown until it is answered and gone when the function returns.
Answer ask(QWidget* window, const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(prompt),
                    QMessageBox::NoButton, window);
    inWindowFont(box);
    int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    box.setIconPixmap(warningSign(side, window ? window->devicePixelRatioF() : box.devicePixelRatioF()));
    auto yes = addButton(box, YesButtonText, QMessageBox::YesRole);
    auto no = addButton(box, NoButtonText, QMessageBox::NoRole);
    // Enter answers Yes; Esc, like closing the box without choosing, answers No: nothing is lost
    // that way.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? Answer::Yes : Answer::No;
}

void tellIn(QWidget* window, const std::string& prompt) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ApplicationTitle), QString::fromStdString(prompt),
                    QMessageBox::NoButton, window);
    inWindowFont(box);
    auto ok = addButton(box, OkButtonText, QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

// A closed box has freed its window, pixels and layout, but the C library keeps freed pages for
// the allocations to come. Boxes are rare and the game allocates little between them: the pages
// go back to the system at once.
void giveBackFreedPages() { malloc_trim(0); }

}  // namespace

// A window manager need not hand the keyboard back to a window kept out of the task bar when a
// box over it closes: the window asks for it.
void QtMessageBoxes::giveBackTheKeyboard() {
    if (window_) window_->activateWindow();
}

void QtMessageBoxes::showOver(QWidget* window, std::function<void()> beforeOpening) {
    window_ = window;
    beforeOpening_ = std::move(beforeOpening);
}

Answer QtMessageBoxes::askYesNo(const std::string& prompt, const std::string& title) {
    if (beforeOpening_) beforeOpening_();
    Answer answer = ask(window_, prompt, title);
    giveBackTheKeyboard();
    giveBackFreedPages();
    return answer;
}

void QtMessageBoxes::tell(const std::string& prompt) {
    if (beforeOpening_) beforeOpening_();
    tellIn(window_, prompt);
    giveBackTheKeyboard();
    giveBackFreedPages();
}

}  // namespace yolkanto
