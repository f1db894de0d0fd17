// SPDX-License-Identifier: GPL-3.0-or-later
// The real text field that stands for the password box, and what a screen reader reads of it.
#pragma once

#include <QLineEdit>

namespace yolkanto {

// A field of its own class, so that its accessible object is the game's (installPasswordFieldReading).
class PasswordField : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
};

// From here on a PasswordField is read through the game's own accessible object. Qt's object for
// a line edit gives every offset an empty run of text attributes, which Orca joins into one run
// that ends a letter short of the text: it read "Для пароля" as "Для парол". The game's object
// gives the whole text as one run, and is otherwise what Qt's is.
void installPasswordFieldReading();

}  // namespace yolkanto
