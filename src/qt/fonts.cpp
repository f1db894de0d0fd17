// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the window draws with: Debian's packaged faces, found by family and style and read from
// their files, so every machine shows the same text and shares the faces' pages with the other
// programs that draw with them.
#include "qt/fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "platform/font_check.h"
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

// A file cut short opens like a whole one, and Qt draws its texts blank without a word: the
// table directory at its head is checked against its size, and the rest stays for Qt to map.
std::optional<std::string> fileProblem(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return "cannot be read";
    std::string head = file.read(qint64(FontHeadStart)).toStdString();
    head += file.read(qint64(fontHeadSize(head) - head.size())).toStdString();
    return fontProblem(head, std::uint64_t(file.size()));
}

// The other packaged face, which draws the texts of a face that is missing or broken: drawn with
// a broken file, they would come out blank.
Face standInFor(Face face) { return face == Face::MsSansSerif ? Face::Arial : Face::MsSansSerif; }

// Why the face cannot be drawn with, if it cannot; registers it when it can. A face registered by
// the program wins over any other copy of its family that fontconfig could offer first. Qt maps a
// font file rather than reading it, so only the parts in use take memory, and those pages are the
// ones other programs have already read.
std::optional<std::string> registered(const Family& family, const char* style) {
    auto file = newestFontFile(family.name, style);
    if (!file) return "is not installed";
    QString name = QString::fromStdString(*file);
    auto problem = fileProblem(name);
    if (!problem && QFontDatabase::addApplicationFont(name) < 0) problem = "cannot be read";
    if (problem) return "in " + *file + " " + *problem;
    return std::nullopt;
}

// Each face is registered the first time it is asked for: reading them all would cost the start
// of the program more than it needs. Whether the face can be drawn with.
bool load(Face face, bool bold) {
    static std::map<std::pair<Face, bool>, bool> loaded;
    auto [known, first] = loaded.try_emplace({face, bold}, false);
    if (!first) return known->second;
    Family family = familyOf(face);
    const char* style = bold ? "Bold" : "Regular";
    auto problem = registered(family, style);
    if (problem)
        std::fprintf(stderr,
                     "yolkanto: the font %s %s %s; its texts are drawn in %s until %s is installed whole\n",
                     family.name, style, problem->c_str(), familyOf(standInFor(face)).name, family.package);
    return known->second = !problem;
}

}  // namespace

const QFont& qtFont(const Font& font) {
    // A handful of faces and sizes are drawn over and over: each is made once, so that Qt finds
    // its glyphs and metrics cached under the same font every time.
    static std::map<std::tuple<Face, double, bool>, QFont> made;
    auto key = std::make_tuple(font.face, font.points, font.bold);
    if (auto found = made.find(key); found != made.end()) return found->second;
    Face face = font.face;
    if (!load(face, font.bold)) load(face = standInFor(face), font.bold);
    QFont qt(QString::fromLatin1(familyOf(face).name));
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
