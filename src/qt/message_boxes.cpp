// The game's message boxes on the screen: modal, over the game's window.
#include "qt/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QString>

#include "qt/box_buttons.h"
#include "qt/fonts.h"

namespace yolkanto {

namespace {

// Message boxes speak in the window's own font.
void inWindowFont(QMessageBox& box) { box.setFont(qtFont(Font{})); }

// Buttons keep their standard roles, so Enter and Esc answer as they would in any box.
void name(QMessageBox& box, QMessageBox::StandardButton button, const char* text) {
    box.button(button)->setText(QString::fromUtf8(text));
}

}  // namespace

void QtMessageBoxes::showOver(QWidget* window, std::function<void()> beforeOpening) {
    window_ = window;
    beforeOpening_ = std::move(beforeOpening);
}

Answer QtMessageBoxes::askYesNo(const std::string& prompt, const std::string& title) {
    if (beforeOpening_) beforeOpening_();
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(prompt),
                    QMessageBox::Yes | QMessageBox::No, window_);
    inWindowFont(box);
    name(box, QMessageBox::Yes, YesButtonText);
    name(box, QMessageBox::No, NoButtonText);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box without choosing answers No: nothing is lost that way.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtMessageBoxes::tell(const std::string& prompt) {
    if (beforeOpening_) beforeOpening_();
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ApplicationTitle), QString::fromStdString(prompt),
                    QMessageBox::Ok, window_);
    inWindowFont(box);
    name(box, QMessageBox::Ok, OkButtonText);
    box.exec();
}

}  // namespace yolkanto
