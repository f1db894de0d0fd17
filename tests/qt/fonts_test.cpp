// SPDX-License-Identifier: GPL-3.0-or-later
// The window draws with Debian's packaged faces, in the files their packages install, even where
// another font of the same family name is about.
#include <gtest/gtest.h>

#include <QRawFont>

#include "qt/fonts.h"
#include "support/qt_app.h"

namespace yolkanto::testing {
namespace {

struct Packaged {
    Font font;
    const char* file;
};

std::ostream& operator<<(std::ostream& out, const Packaged& face) { return out << face.file; }

class Fonts : public ::testing::TestWithParam<Packaged> {};

// The 'head' table carries the face's version, its dates and the checksum of the whole file.
TEST_P(Fonts, TheFaceDrawnIsThePackagedFile) {
    qtApp();
    QRawFont drawn = QRawFont::fromFont(qtFont(GetParam().font));
    QRawFont packaged(QString::fromUtf8(GetParam().file), 11);
    ASSERT_TRUE(packaged.isValid()) << "not installed";
    EXPECT_EQ(drawn.familyName(), packaged.familyName());
    EXPECT_EQ(drawn.fontTable("head"), packaged.fontTable("head"));
}

INSTANTIATE_TEST_SUITE_P(
    WindowFaces, Fonts,
    ::testing::Values(
        Packaged{{Face::MsSansSerif, 8.25, false}, "/usr/share/fonts/truetype/paratype/PTS55F.ttf"},
        Packaged{{Face::MsSansSerif, 8.25, true}, "/usr/share/fonts/truetype/paratype/PTS75F.ttf"},
        Packaged{{Face::Arial, 12, false},
                 "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"},
        Packaged{{Face::Arial, 12, true}, "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}));

}  // namespace
}  // namespace yolkanto::testing
