// SPDX-License-Identifier: GPL-3.0-or-later
// The password box as a screen reader reads it: the whole text in one run, the selection and the
// caret as the field has them, and an edit through the reader heard as typing.
#include <QAccessible>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "qt/password_field.h"
#include "support/qt_app.h"

namespace yolkanto::testing {
namespace {

class PasswordFieldReading : public ::testing::Test {
protected:
    PasswordFieldReading() {
        installPasswordFieldReading();
        field.setText("Для пароля");
    }
    QAccessibleTextInterface& text() {
        auto iface = QAccessible::queryAccessibleInterface(&field);
        EXPECT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::EditableText);
        return *iface->textInterface();
    }

    QApplication& app = qtApp();
    PasswordField field;
};

// A reader asks for the run at each offset and joins runs that say the same: an empty run at each
// offset joined that way ended a letter short.
TEST_F(PasswordFieldReading, EveryOffsetLiesInOneRunOfTheWholeText) {
    for (const QString& shown : {QString("Для пароля"), QString("yolki"), QString("")}) {
        field.setText(shown);
        int count = text().characterCount();
        EXPECT_EQ(count, shown.size());
        for (int offset = 0; offset <= count; ++offset) {
            int start = -1, end = -1;
            EXPECT_EQ(text().attributes(offset, &start, &end), QString());
            EXPECT_EQ(std::pair(start, end), std::pair(0, count))
                << "at " << offset << " of " << shown.toStdString();
        }
        EXPECT_EQ(text().text(0, count), shown);
    }
}

TEST_F(PasswordFieldReading, TheSelectionAndTheCaretAreTheFields) {
    EXPECT_EQ(text().selectionCount(), 0);
    field.selectAll();
    int start = -1, end = -1;
    text().selection(0, &start, &end);
    EXPECT_EQ(text().selectionCount(), 1);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 10));
    text().setSelection(0, 4, 7);
    EXPECT_EQ(field.selectedText(), "пар");
    text().removeSelection(0);
    EXPECT_FALSE(field.hasSelectedText());
    text().setCursorPosition(3);
    EXPECT_EQ(text().cursorPosition(), 3);
    int word = -1, wordEnd = -1;
    EXPECT_EQ(text().textAtOffset(5, QAccessible::WordBoundary, &word, &wordEnd), "пароля");
}

TEST_F(PasswordFieldReading, AnEditByTheReaderReachesTheGameAsTypingDoes) {
    std::vector<QString> typed;
    QObject::connect(&field, &QLineEdit::textEdited, [&typed](const QString& now) { typed.push_back(now); });
    auto iface = QAccessible::queryAccessibleInterface(&field);
    iface->editableTextInterface()->replaceText(0, 10, "yolki");
    iface->editableTextInterface()->insertText(5, "1");
    iface->editableTextInterface()->deleteText(0, 1);
    EXPECT_EQ(field.text(), "olki1");
    ASSERT_EQ(typed.size(), 3);
    EXPECT_EQ(typed.back(), "olki1");
    EXPECT_EQ(iface->text(QAccessible::Value), "olki1");
}

}  // namespace
}  // namespace yolkanto::testing
