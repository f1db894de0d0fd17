// SPDX-License-Identifier: GPL-3.0-or-later
// Reel styles: the pictures of the ten symbols and the two strip frames, and the win-row marking.
#include "form/reels.h"
#include "form/symbols.h"
#include "game/evaluation.h"
#include "game/phases.h"
#include "platform/number_text.h"
#include "platform/terminal_text.h"
#include "shop/handlers.h"
#include "shop/traditional_style.h"

#include <array>
#include <optional>

namespace yolkanto {

namespace {

using KeptSymbols = std::array<std::optional<int>, 3>;  // by reel

double counter(const Element& e) { return readStrictNumber(e.Tag).value_or(0); }

// All twelve files, or the window's own pictures when one of them cannot be read: a reel
// must never mix the pictures of two sets. The set in force stays in its holders until the
// new one is whole; the file check bounds every picture, so both sets together stay within a
// few megabytes.
PictureSet traditionalPictures(Form1& f) {
    PictureSet pictures;
    auto folder = f.platform.files.programFolder();
    for (size_t i = 0; i < TraditionalStyleFiles.size(); ++i) {
        auto path = folder + TraditionalStyleFolder + TraditionalStyleFiles[i].name;
        auto loaded = f.platform.files.loadPicture(path);
        pictures[i] = loaded.picture;
        if (!pictures[i]) {
            f.platform.warnings.warn("yolkanto: " + withControlsEscaped(path) + ' ' + loaded.problem +
                                     "; the reels show their built-in traditional pictures\n");
            return f.ownTraditionalPictures();
        }
    }
    return pictures;
}

PictureSet heldPictures(Form1& f, const ReelStyle& style) {
    PictureSet pictures;
    auto& holders = f.*style.pictures;
    for (size_t i = 0; i < holders.size(); ++i) pictures[i] = holders[i].Picture;
    return pictures;
}

void putInForce(Form1& f, const PictureSet& pictures) {
    for (int k = 0; k < SymbolCount; ++k) f.symbols[k].Picture = pictures[k];
    auto all = reels(f);
    f.styleFrameA.Picture = pictures[StripFrameA];
    for (auto& reel : all) reel.frameA.Picture = f.styleFrameA.Picture;
    f.styleFrameB.Picture = pictures[StripFrameB];
    for (auto& reel : all) reel.frameB.Picture = f.styleFrameB.Picture;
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
    auto all = reels(f);
    for (int n = 0; n < 3; ++n) all[n].result.Picture = f.symbols[kept[n].value_or(5 + n)].Picture;
}

// The styles the shop sells, which the window carries in hidden holders.
void boughtStyleChosen(Form1& f, const ReelStyle& style) {
    auto kept = stoppedAndUnjudged(f);
    putInForce(f, heldPictures(f, style));
    f.winRowMarker.Visible = style.marksWinRow;
    f.winLine.Visible = false;
    showPassword(f, f.*style.item);
    showResults(f, kept);
}

}  // namespace

void traditionalStyleChosen(Form1& f) {
    auto kept = stoppedAndUnjudged(f);
    putInForce(f, traditionalPictures(f));
    f.winLine.Visible = true;
    f.winRowMarker.Visible = false;
    showResults(f, kept);
}

void reelStyleChosen(Form1& f, const ReelStyle& style) {
    if (style.pictures)
        boughtStyleChosen(f, style);
    else
        traditionalStyleChosen(f);
}

}  // namespace yolkanto
