// Reel styles: the pictures of the ten symbols and the two strip frames, and the win-row marking.
#include <array>
#include <ostream>

#include "shop/handlers.h"

namespace yolkanto {

namespace {

using StylePictures = std::array<Picture, 12>;  // symbols 0 to 9, then strip frames A and B

constexpr std::array<const char*, 12> TraditionalFiles{
    "/Data/Normal/00Path89/Ring_Ok.gif",  "/Data/Normal/00Path89/Bar_Ok.gif",
    "/Data/Normal/00Path89/Spin_Ok.gif",  "/Data/Normal/00Path89/Pompel_Ok.gif",
    "/Data/Normal/00Path89/Lirra_Ok.gif", "/Data/Normal/00Path89/Grumbo_Ok.gif",
    "/Data/Normal/00Path89/Velto_Ok.gif", "/Data/Normal/00Path89/Zorvo_Ok.gif",
    "/Data/Normal/00Path89/Team_Ok.gif",  "/Data/Normal/00Path89/Emerald_Ok.gif",
    "/Data/Normal/00Path89/Blur_2.gif",   "/Data/Normal/00Path89/Blur_3.gif",
};

// All twelve files, or the window's own pictures when one of them cannot be read: a reel
// must never mix the pictures of two sets.
StylePictures traditionalPictures(Form1& f) {
    StylePictures pictures;
    auto folder = f.platform.files.programFolder();
    for (size_t i = 0; i < TraditionalFiles.size(); ++i) {
        auto path = folder + TraditionalFiles[i];
        pictures[i] = f.platform.files.loadPicture(path);
        if (!pictures[i]) {
            f.platform.warnings << "yolkanto: cannot read " << path
                                << "; the reels show their built-in traditional pictures\n";
            return f.ownTraditionalPictures();
        }
    }
    return pictures;
}

StylePictures templatePictures(const std::array<Image*, 12>& templates) {
    StylePictures pictures;
    for (size_t i = 0; i < templates.size(); ++i) pictures[i] = templates[i]->Picture;
    return pictures;
}

void putInForce(Form1& f, const StylePictures& pictures) {
    auto holders = f.symbolHolders();
    for (int k = 0; k < 10; ++k) holders[k]->Picture = pictures[k];
    f.ImageRotateStyle1.Picture = pictures[10];
    for (auto frame : {&f.ImageRotate1, &f.ImageRotate21, &f.ImageRotate31})
        frame->Picture = f.ImageRotateStyle1.Picture;
    f.ImageRotateStyle2.Picture = pictures[11];
    for (auto frame : {&f.ImageRotate2, &f.ImageRotate22, &f.ImageRotate32})
        frame->Picture = f.ImageRotateStyle2.Picture;
}

void showSymbolsFiveSixSeven(Form1& f) {
    f.ImageNumber1.Picture = f.Image5.Picture;
    f.ImageNumber2.Picture = f.Image6.Picture;
    f.ImageNumber3.Picture = f.Image7.Picture;
}

}  // namespace

void LabelBar0_Click(Form1& f) {
    putInForce(f, traditionalPictures(f));
    f.Line30.Visible = true;
    f.ShapeA1.Visible = false;
    showSymbolsFiveSixSeven(f);
}

void LabelBar1_Click(Form1& f) {
    putInForce(f,
               templatePictures({&f.ImageA1, &f.ImageA2, &f.ImageA3, &f.ImageA4, &f.ImageA5, &f.ImageA6,
                                 &f.ImageA7, &f.ImageA8, &f.ImageA9, &f.ImageA10, &f.ImageA11, &f.ImageA12}));
    f.ShapeA1.Visible = true;
    f.Line30.Visible = false;
    showPassword(f, f.LabelBar1);
    showSymbolsFiveSixSeven(f);
}

void LabelBar2_Click(Form1& f) {
    putInForce(f,
               templatePictures({&f.ImageB1, &f.ImageB2, &f.ImageB3, &f.ImageB4, &f.ImageB5, &f.ImageB6,
                                 &f.ImageB7, &f.ImageB8, &f.ImageB9, &f.ImageB10, &f.ImageB11, &f.ImageB12}));
    f.ShapeA1.Visible = false;
    f.Line30.Visible = false;
    showPassword(f, f.LabelBar2);
    showSymbolsFiveSixSeven(f);
}

}  // namespace yolkanto
