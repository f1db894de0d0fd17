// SPDX-License-Identifier: GPL-3.0-or-later
// The real text field that stands for the password box, and what a screen reader reads of it.
#include "qt/password_field.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace yolkanto {

namespace {

// Qt's accessible object for a line edit, done over again: each text, selection and cursor query
// is answered from the QLineEdit it wraps, as the field stands at the moment of the call.
class AccessiblePasswordField : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit AccessiblePasswordField(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    // A screen reader reaches the text methods below only through this cast. Any other interface
    // is left to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        // The value is the field's text. The name, the description and the rest come from the
        // widget.
        return t == QAccessible::Value ? field().text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // The whole text, 0 to its count, is replaced through replaceText, so a read-only field
        // keeps its text.
        if (t == QAccessible::Value) replaceText(0, characterCount(), text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Editable and read-only follow the field's one flag, so they are always opposite.
        s.editable = !field().isReadOnly();
        s.readOnly = field().isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The whole text is one run, of no attributes of its own.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QString text(int startOffset, int endOffset) const override {
        // mid takes a length, not an end: offsets 2 and 5 give three letters, from the third.
        return field().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field().text().size()); }

    int selectionCount() const override { return field().hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // There is one selection at most, index 0. Any other index, or no selection, gives the
        // empty range at 0.
        if (selectionIndex != 0 || !field().hasSelectedText()) return;
        *startOffset = field().selectionStart();
        *endOffset = field().selectionEnd();
    }
    // The field holds one selection only, so adding one replaces it.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) field().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // QLineEdit takes a start and a length: 1 to 4 selects three letters.
        if (selectionIndex == 0) field().setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field().cursorPosition(); }
    void setCursorPosition(int position) override { field().setCursorPosition(position); }

    // Where the letter is drawn, on the screen: the field draws its text from the left of its
    // contents, a little in from the frame, and never scrolls a text that fits.
    QRect characterRect(int offset) const override {
        const QLineEdit& f = field();
        QString shown = f.text();
        // An offset outside the text, and any offset in an empty field, has no rectangle.
        if (offset < 0 || offset >= shown.size()) return {};
        QStyleOptionFrame frame;
        frame.initFrom(&f);
        QRect contents = f.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &frame, &f)
                             .marginsRemoved(f.textMargins());
        QFontMetrics metrics(f.font());
        int x = contents.x() + LeftGap + metrics.horizontalAdvance(shown.left(offset));
        // The line of text is centred in the contents: contents 24 pixels high and a font 16 high
        // start it 4 pixels down.
        int y = contents.y() + (contents.height() - metrics.height()) / 2;
        QRect letter(x, y, metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
        // Only the corner is mapped to the screen; the size stays as measured.
        return QRect(f.mapToGlobal(letter.topLeft()), letter.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The screen point is brought into the field's own coordinates before the field names the
        // nearest cursor position.
        return field().cursorPositionAt(field().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { field().setCursorPosition(startIndex); }

    // Edits go through the field as typing does, so that the game hears them.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (field().isReadOnly()) return;
        int count = characterCount();
        // The end is never before the start: 3 to 1 in a five-letter text clamps to 3 to 3, an
        // insertion at 3.
        startOffset = std::clamp(startOffset, 0, count);
        endOffset = std::clamp(endOffset, startOffset, count);
        field().setSelection(startOffset, endOffset - startOffset);
        // insert writes over the selection just set, so an empty range inserts at its place.
        field().insert(text);
    }

private:
    // The gap Qt's line edit leaves between its contents' edge and its text.
    static constexpr int LeftGap = 2;

    // The widget is the QLineEdit the constructor was given.
    QLineEdit& field() const { return *static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* passwordFieldFactory(const QString& className, QObject* object) {
    // Only the PasswordField class gets this object; for any other the factory gives nullptr.
    if (className != QLatin1String(PasswordField::staticMetaObject.className())) return nullptr;
    return new AccessiblePasswordField(static_cast<QLineEdit*>(object));
}

}  // namespace

void installPasswordFieldReading() {
    static bool installed = false;
    // exchange returns the old flag, so only the first call installs the factory; later calls find
    // it true.
    if (!std::exchange(installed, true)) QAccessible::installFactory(passwordFieldFactory);
}

}  // namespace yolkanto
