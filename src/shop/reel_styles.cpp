// Reel styles: the pictures of the ten symbols and the two strip frames, and the win-row marking.
#include "form/reels.h"
#include "form/symbols.h"
#include "game/evaluation.h"
#include "game/phases.h"
#include "platform/number_text.h"
#include "shop/handlers.h"

#include <array>
#include <optional>
#include <ostream>

namespace yolkanto {

namespace {

using KeptSymbols = std::array<std::optional<int>, 3>;  // by reel

double counter(const Element& e) { return readStrictNumber(e.Tag).value_or(0); }

// The two styles the window carries in hidden holders.
// clang-format off
constexpr std::array<Image Form1::*, PictureSetSlots> InscriptionStyle{
    &Form1::ImageA1, &Form1::ImageA2, &Form1::ImageA3, &Form1::ImageA4,  &Form1::ImageA5,  &Form1::ImageA6,
    &Form1::ImageA7, &Form1::ImageA8, &Form1::ImageA9, &Form1::ImageA10, &Form1::ImageA11, &Form1::ImageA12};
constexpr std::array<Image Form1::*, PictureSetSlots> AdvanceStyle{
    &Form1::ImageB1, &Form1::ImageB2, &Form1::ImageB3, &Form1::ImageB4,  &Form1::ImageB5,  &Form1::ImageB6,
    &Form1::ImageB7, &Form1::ImageB8, &Form1::ImageB9, &Form1::ImageB10, &Form1::ImageB11, &Form1::ImageB12};
// clang-format on

// All twelve files, or the window's own pictures when one of them cannot be read: a reel
// must never mix the pictures of two sets.
PictureSet traditionalPictures(Form1& f) {
    PictureSet pictures;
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

PictureSet templatePictures(Form1& f, const std::array<Image Form1::*, PictureSetSlots>& templates) {
    PictureSet pictures;
    for (size_t i = 0; i < templates.size(); ++i) pictures[i] = (f.*templates[i]).Picture;
    return pictures;
}

void putInForce(Form1& f, const PictureSet& pictures) {
    auto holders = f.symbolHolders();
    for (int k = 0; k < SymbolCount; ++k) holders[k]->Picture = pictures[k];
    auto all = reels(f);
    f.ImageRotateStyle1.Picture = pictures[StripFrameA];
    for (auto& reel : all) reel.frameA.Picture = f.ImageRotateStyle1.Picture;
    f.ImageRotateStyle2.Picture = pictures[StripFrameB];
    for (auto& reel : all) reel.frameB.Picture = f.ImageRotateStyle2.Picture;
}

// The symbols of the reels that have stopped in a spin not yet judged: a new look must not
// change what that spin pays. Reel N has stopped once its stop counter has reached N.
KeptSymbols stoppedAndUnjudged(Form1& f) {
    KeptSymbols kept;
    if (!stoppedReelsAwaitJudgement(f)) return kept;
    auto all = reels(f);
    for (int n = 0; n < 3; ++n)
        if (counter(all[n].result) >= n + 1) kept[n] = symbolShown(f, all[n].result);
    return kept;
}

// Symbols 5, 6 and 7 of the new style, except where a stopped reel keeps its own.
void showResults(Form1& f, const KeptSymbols& kept) {
    auto holders = f.symbolHolders();
    auto all = reels(f);
    for (int n = 0; n < 3; ++n) all[n].result.Picture = holders[kept[n].value_or(5 + n)]->Picture;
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
    putInForce(f, templatePictures(f, InscriptionStyle));
    f.ShapeA1.Visible = true;
    f.Line30.Visible = false;
    showPassword(f, f.LabelBar1);
    showResults(f, kept);
}

void LabelBar2_Click(Form1& f) {
    auto kept = stoppedAndUnjudged(f);
    putInForce(f, templatePictures(f, AdvanceStyle));
    f.ShapeA1.Visible = false;
    f.Line30.Visible = false;
    showPassword(f, f.LabelBar2);
    showResults(f, kept);
}

}  // namespace yolkanto
