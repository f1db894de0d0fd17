// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the window draws with: bundled with the program, so every machine shows the same text.
#include "qt/fonts.h"

#include <QFontDatabase>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "qt/resource_bytes.h"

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

QString fileOf(Face face, bool bold) {
    switch (face) {
    case Face::MsSansSerif:
        return bold ? QStringLiteral("PTSans-Bold.ttf") : QStringLiteral("PTSans-Regular.ttf");
    case Face::Arial:
        return bold ? QStringLiteral("LiberationSans-Bold.ttf")
                    : QStringLiteral("LiberationSans-Regular.ttf");
    }
    return {};
}

// Each face is registered the first time it is asked for: reading them all would cost the start
// of the program more than it needs. The fonts lie uncompressed inside the program, and Qt reads
// them where they lie instead of from a copy, so only the parts in use take memory.
void load(Face face, bool bold) {
    static std::set<std::pair<Face, bool>> loaded;
    if (!loaded.insert({face, bold}).second) return;
    QFontDatabase::addApplicationFontFromData(resourceBytes(":/fonts/" + fileOf(face, bold)));
}

}  // namespace

const QFont& qtFont(const Font& font) {
    // A handful of faces and sizes are drawn over and over: each is made once, so that Qt finds
    // its glyphs and metrics cached under the same font every time.
    static std::map<std::tuple<Face, double, bool>, QFont> made;
    auto key = std::make_tuple(font.face, font.points, font.bold);
    if (auto found = made.find(key); found != made.end()) return found->second;
    load(font.face, font.bold);
    QFont qt(familyOf(font.face));
    qt.setPixelSize(int(std::lround(font.points * 96.0 / 72.0)));
    qt.setBold(font.bold);
    // Glyph advances unhinted, so a line breaks at the same word on every screen.
    qt.setHintingPreference(QFont::PreferVerticalHinting);
    return made.emplace(key, qt).first->second;
}

}  // namespace yolkanto
