// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the window draws with: Debian's packaged faces, found by family and style and read from
// their files, so every machine shows the same text and shares the faces' pages with the other
// programs that draw with them.
#include "qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "qt/font_files.h"

namespace yolkanto {

namespace {

// "MS Sans Serif" was a compact screen face: PT Sans keeps its proportions, reads well at
// 11 pixels and carries Cyrillic. Liberation Sans has Arial's metrics by design.
struct Family {
    const char* name;
    const char* package;
};

Family familyOf(Face face) {
    switch (face) {
    case Face::MsSansSerif: return {"PT Sans", "fonts-paratype"};
    case Face::Arial: return {"Liberation Sans", "fonts-liberation2"};
    }
    return {};
}

// Each face is registered from its file the first time it is asked for: reading them all would
// cost the start of the program more than it needs, and a face registered by the program wins
// over any other copy of its family that fontconfig could offer first. Qt maps a font file rather
// than reading it, so only the parts in use take memory, and those pages are the ones other
// programs have already read.
void load(Face face, bool bold) {
    static std::set<std::pair<Face, bool>> loaded;
    if (!loaded.insert({face, bold}).second) return;
    Family family = familyOf(face);
    const char* style = bold ? "Bold" : "Regular";
    auto file = newestFontFile(family.name, style);
    if (!file) {
        std::fprintf(stderr,
                     "yolkanto: the font %s %s is not installed (%s); its texts are drawn in a substitute\n",
                     family.name, style, family.package);
        return;
    }
    if (QFontDatabase::addApplicationFont(QString::fromStdString(*file)) < 0)
        std::fprintf(stderr,
                     "yolkanto: the font %s %s cannot be read from %s; its texts are drawn in a substitute\n",
                     family.name, style, file->c_str());
}

}  // namespace

const QFont& qtFont(const Font& font) {
    // A handful of faces and sizes are drawn over and over: each is made once, so that Qt finds
    // its glyphs and metrics cached under the same font every time.
    static std::map<std::tuple<Face, double, bool>, QFont> made;
    auto key = std::make_tuple(font.face, font.points, font.bold);
    if (auto found = made.find(key); found != made.end()) return found->second;
    load(font.face, font.bold);
    QFont qt(QString::fromLatin1(familyOf(font.face).name));
    qt.setPixelSize(int(std::lround(font.points * 96.0 / 72.0)));
    qt.setBold(font.bold);
    // Glyph advances unhinted, so a line breaks at the same word on every screen.
    qt.setHintingPreference(QFont::PreferVerticalHinting);
    return made.emplace(key, qt).first->second;
}

void useWindowFontByDefault() {
    // A new default font clears the fonts the desktop gives widgets by class: the menus' is put back.
    QFont menus = QApplication::font("QMenu");
    QApplication::setFont(qtFont(Font{}));
    QApplication::setFont(menus, "QMenu");
}

}  // namespace yolkanto
