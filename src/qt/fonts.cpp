// The fonts the window draws with: bundled with the program, so every machine shows the same text.
#include "qt/fonts.h"

#include <QDir>
#include <QFontDatabase>

#include <cmath>

namespace yolkanto {

namespace {

// "MS Sans Serif" was a compact screen face: PT Sans keeps its proportions, reads well at
// 11 pixels and carries Cyrillic. Liberation Sans has Arial's metrics by design.
QString familyOf(Face face) {
    switch (face) {
    case Face::MsSansSerif: return QStringLiteral("PT Sans");
    case Face::Arial: return QStringLiteral("Liberation Sans");
    }
    return {};
}

}  // namespace

void loadBundledFonts() {
    static const bool loaded = [] {
        QDir fonts(QStringLiteral(":/fonts"), QStringLiteral("*.ttf"));
        for (const QString& file : fonts.entryList()) QFontDatabase::addApplicationFont(fonts.filePath(file));
        return true;
    }();
    (void)loaded;
}

QFont qtFont(const Font& font) {
    loadBundledFonts();
    QFont qt(familyOf(font.face));
    qt.setPixelSize(int(std::lround(font.points * 96.0 / 72.0)));
    qt.setBold(font.bold);
    // Glyph advances unhinted, so a line breaks at the same word on every screen.
    qt.setHintingPreference(QFont::PreferVerticalHinting);
    return qt;
}

}  // namespace yolkanto
