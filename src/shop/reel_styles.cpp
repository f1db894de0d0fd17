// Reel styles: the pictures of the ten symbols and the two strip frames, and the win-row marking.
#include "game/evaluation.h"
#include "game/phases.h"
#include "platform/number_text.h"
#include "shop/handlers.h"

#include <array>
#include <optional>
#include <ostream>

namespace yolkanto {

namespace {

using StylePictures = std::array<Picture, 12>;          // symbols 0 to 9, then strip frames A and B
using KeptSymbols = std::array<std::optional<int>, 3>;  // by reel

std::array<Image*, 3> resultElements(Form1& f) { return {&f.ImageNumber1, &f.ImageNumber2, &f.ImageNumber3}; }

double counter(const Element& e) { return readStrictNumber(e.Tag).value_or(0); }

// All twelve files, or the window's own pictures when one of them cannot be read: a reel
// must never mix the pictures of two sets.
StylePictures traditionalPictures(Form1& f) {
    StylePictures pictures;
    auto folder = f.platform.files.programFolder();
    for (size_t i = 0; i < TraditionalStyleFiles.size(); ++i) {
        auto path = folder + TraditionalStyleFiles[i];
        auto loaded = f.platform.files.loadPicture(path);
        pictures[i] = loaded.picture;
        if (!pictures[i]) {
            f.platform.warnings << "yolkanto: " << path << ' ' << loaded.problem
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

// The symbols of the reels that have stopped in a spin not yet judged: a new look must not
// change what that spin pays. Reel N has stopped once its stop counter has reached N.
KeptSymbols stoppedAndUnjudged(Form1& f) {
    KeptSymbols kept;
    if (!stoppedReelsAwaitJudgement(f)) return kept;
    auto results = resultElements(f);
    for (int n = 0; n < 3; ++n)
        if (counter(*results[n]) >= n + 1) kept[n] = symbolShown(f, *results[n]);
    return kept;
}

// Symbols 5, 6 and 7 of the new style, except where a stopped reel keeps its own.
void showResults(Form1& f, const KeptSymbols& kept) {
    auto holders = f.symbolHolders();
    auto results = resultElements(f);
    for (int n = 0; n < 3; ++n) results[n]->Picture = holders[kept[n].value_or(5 + n)]->Picture;
}

}  // namespace

void LabelBar0_Click(Form1& f) {
    auto kept = stoppedAndUnjudged(f);
    putInForce(f, traditionalPictures(f));
    f.Line30.Visible = true;
    f.ShapeA1.Visible = false;
    showResults(f, kept);
}

void LabelBar1_Click(Form1& f) {
    auto kept = stoppedAndUnjudged(f);
    putInForce(f,
               templatePictures({&f.ImageA1, &f.ImageA2, &f.ImageA3, &f.ImageA4, &f.ImageA5, &f.ImageA6,
                                 &f.ImageA7, &f.ImageA8, &f.ImageA9, &f.ImageA10, &f.ImageA11, &f.ImageA12}));
    f.ShapeA1.Visible = true;
    f.Line30.Visible = false;
    showPassword(f, f.LabelBar1);
    showResults(f, kept);
}

void LabelBar2_Click(Form1& f) {
    auto kept = stoppedAndUnjudged(f);
    putInForce(f,
               templatePictures({&f.ImageB1, &f.ImageB2, &f.ImageB3, &f.ImageB4, &f.ImageB5, &f.ImageB6,
                                 &f.ImageB7, &f.ImageB8, &f.ImageB9, &f.ImageB10, &f.ImageB11, &f.ImageB12}));
    f.ShapeA1.Visible = false;
    f.Line30.Visible = false;
    showPassword(f, f.LabelBar2);
    showResults(f, kept);
}

}  // namespace yolkanto
