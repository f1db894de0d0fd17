// SPDX-License-Identifier: GPL-3.0-or-later
// Form1: the game's one window and every element on it, each under its own name.
#pragma once

#include <array>
#include <deque>

#include "form/symbols.h"
#include "platform/element.h"
#include "platform/model.h"
#include "platform/services.h"

namespace yolkanto {

// Client area in twips: 680 by 550 pixels.
inline constexpr int ClientWidth = 680 * TwipsPerPixel;
inline constexpr int ClientHeight = 550 * TwipsPerPixel;

// The window and its model at once: every element is a member built with the form and the name
// that the layout rows look it up by, and the constructor places each one through those rows.
class Form1 : public Model, public Window {
public:
    // Throws logic_error when the layout tables and these members do not match one to one.
    explicit Form1(Platform& platform);

    // Held by reference, so the platform must outlive the form; its decoder loads every built-in
    // picture during construction.
    Platform& platform;

    // clang-format off
    // Title area
    TextBox passwordBox{*this, "TextPassword"};
    Image shopButton{*this, "ImageCommand3"};
    Image titlePicture{*this, "Image15"};

    // Reel area
    Shape winRowMarker{*this, "ShapeA1"};
    // Opens hidden, tagged "0", showing the Cool banner's picture.
    Image winBanner{*this, "ImageEmpty"};
    Line winLine{*this, "Line30"};
    // For each reel the B frame, the A frame, the stopped symbol and the cover share one rectangle
    // in the layout, listed in that order.
    Image reel1FrameB{*this, "ImageRotate2"}, reel2FrameB{*this, "ImageRotate22"}, reel3FrameB{*this, "ImageRotate32"};
    Image reel1FrameA{*this, "ImageRotate1"}, reel2FrameA{*this, "ImageRotate21"}, reel3FrameA{*this, "ImageRotate31"};
    Image reel1Result{*this, "ImageNumber1"}, reel2Result{*this, "ImageNumber2"}, reel3Result{*this, "ImageNumber3"};
    // Index k covers reel k+1, as the names Image14(0) to Image14(2) run.
    std::array<Image, 3> reelCovers{{{*this, "Image14(0)"}, {*this, "Image14(1)"}, {*this, "Image14(2)"}}};
    Label leftBlock{*this, "LabelDec1"}, rightBlock{*this, "LabelDec2"}, topBlock{*this, "LabelDec3"};

    // Display column
    Frame gamblePanel{*this, "Frame5"}, betFrame{*this, "Frame10"}, rulesFrame{*this, "Frame3"}, moneyFrame{*this, "Frame2"}, prizeFrame{*this, "Frame1"};
    // gamblePanel opens hidden at prizeFrame's corner and reaches down over the other three frames
    // of the column.
    Label prizeUnit{*this, "Label7"}, prizeLabel{*this, "LabelPrize"};
    Label betUpArrow{*this, "LabelBetPlus"}, betDownArrow{*this, "LabelBetMinus"}, betLabel{*this, "LabelBet"};
    Label moneyUnit{*this, "Label8"}, moneyLabel{*this, "LabelCredit"};
    Label rulesText{*this, "Label6"};

    // Gamble panel
    Image collectButton{*this, "ImageCommand8"}, gambleButton{*this, "ImageCommand7"};
    Image heroPortrait{*this, "ImageS"}, rivalPortrait{*this, "ImageR"}, gamblePortrait{*this, "Imagechanging"};
    // Index 0 is the left mark and 1 the right, by their x positions of 240 and 3600 in the
    // layout.
    std::array<Label, 2> gambleMarks{{{*this, "Label16(0)"}, {*this, "Label16(1)"}}};
    Label stakeLabel{*this, "Labelfinalprize"}, stakeCaption{*this, "Label14"}, gambleFooter{*this, "Label13"}, gambleHint{*this, "Label12"};

    // Command row
    Image newGameButton{*this, "ImageNewGame"}, spinButton{*this, "ImageCommand1"};

    // Picture area
    Label advertCover{*this, "Label1"}, advertStrip{*this, "Label3"};
    Label greeting{*this, "Label2"};
    Image poster{*this, "Image10"};
    Label posterEdge{*this, "Label5"};

    // Prize table and right column
    Label versionLabel{*this, "Label10"};
    Label advertColumn{*this, "Label4"};
    Image sidePicture{*this, "Image13"}, logoPicture{*this, "Image11"}, prizeTable{*this, "Image16"};
    Label credits{*this, "Label9"};

    // Never seen by the player
    Label drawnDigit{*this, "LabelGenerator"};
    // Symbol k is the picture of symbols[k]; the reels borrow it.
    std::array<Image, SymbolCount> symbols{{
        {*this, "Image0"}, {*this, "Image1"}, {*this, "Image2"}, {*this, "Image3"}, {*this, "Image4"},
        {*this, "Image5"}, {*this, "Image6"}, {*this, "Image7"}, {*this, "Image8"}, {*this, "Image9"}}};
    // The traditional style's two blur frames, recorded with the symbols among the window's own
    // pictures.
    Image styleFrameA{*this, "ImageRotateStyle1"}, styleFrameB{*this, "ImageRotateStyle2"};
    // Twelve pictures per reel style, in holders placed right of every shown element.
    std::array<Image, 12> inscriptionStyle{{
        {*this, "ImageA1"}, {*this, "ImageA2"}, {*this, "ImageA3"}, {*this, "ImageA4"}, {*this, "ImageA5"}, {*this, "ImageA6"},
        {*this, "ImageA7"}, {*this, "ImageA8"}, {*this, "ImageA9"}, {*this, "ImageA10"}, {*this, "ImageA11"}, {*this, "ImageA12"}}};
    std::array<Image, 12> advanceStyle{{
        {*this, "ImageB1"}, {*this, "ImageB2"}, {*this, "ImageB3"}, {*this, "ImageB4"}, {*this, "ImageB5"}, {*this, "ImageB6"},
        {*this, "ImageB7"}, {*this, "ImageB8"}, {*this, "ImageB9"}, {*this, "ImageB10"}, {*this, "ImageB11"}, {*this, "ImageB12"}}};
    // Holders of each button's looks: normal, pressed and, where it has one, unavailable; each
    // button opens showing its normal look's file.
    Image spinLook{*this, "ImageC10"}, spinLookPressed{*this, "ImageC11"}, spinLookUnavailable{*this, "ImageC1na"};
    Image newGameLook{*this, "ImageNG0"}, newGameLookPressed{*this, "ImageNG1"};
    Image gambleLook{*this, "ImageC70"}, gambleLookPressed{*this, "ImageC71"}, gambleLookUnavailable{*this, "ImageC7na"};
    Image collectLook{*this, "ImageC80"}, collectLookPressed{*this, "ImageC81"}, collectLookUnavailable{*this, "ImageC8na"};
    Image shopLook{*this, "ImageShop0"}, shopLookPressed{*this, "ImageShop1"};

    // Shop panel "Магазин"
    Frame shopPanel{*this, "FrameShop"};
    // The banner, reel and theme tables point at these options, and at the items below, by member
    // pointer.
    OptionButton superOption{*this, "OptionBlink3"}, bangOption{*this, "OptionBlink2"};
    CommandButton exitButton{*this, "Command10"};
    OptionButton advanceOption{*this, "OptionBar2"}, inscriptionsOption{*this, "OptionBar1"};
    OptionButton superZorvoOption{*this, "OptionTheme5"}, icyOption{*this, "OptionTheme4"}, shadowOption{*this, "OptionTheme3"};
    OptionButton electricOption{*this, "OptionTheme2"}, zorvoOption{*this, "OptionTheme1"};
    CommandButton buyButton{*this, "Command9"};
    Image superBanner{*this, "ImageSuper"}, coolBanner{*this, "ImageCool"}, bangBanner{*this, "ImageBang"};
    Label blinksHeading{*this, "Label21"};
    Line themesRule{*this, "Line17"};
    Label shopHelp{*this, "LabelText1"}, reelsHeading{*this, "Label18"}, shopMoneyLabel{*this, "LabelMoney"}, themesHeading{*this, "Label17"};

    // Shop panel "Покупки"
    Frame boughtPanel{*this, "FrameBought"};
    Frame boughtBlinks{*this, "Frame11"}, boughtReels{*this, "Frame8"}, boughtThemes{*this, "Frame7"};
    Line blinksRule2{*this, "Line36"}, blinksRule1{*this, "Line35"};
    Label superItem{*this, "LabelBlink3"}, bangItem{*this, "LabelBlink2"}, coolItem{*this, "LabelBlink1"};
    Line reelsRule2{*this, "Line32"}, reelsRule1{*this, "Line31"};
    Label advanceItem{*this, "LabelBar2"}, inscriptionsItem{*this, "LabelBar1"}, traditionalItem{*this, "LabelBar0"};
    // Hidden labels that the layout fills with T, B2 and B1 as their back colours.
    Label textColourHolder{*this, "LabelTextColor"}, background2Holder{*this, "LabelFon2Color"}, background1Holder{*this, "LabelFonColor"};
    Label superZorvoItem{*this, "LabelTheme5"}, icyItem{*this, "LabelTheme4"}, shadowItem{*this, "LabelTheme3"};
    Label electricItem{*this, "LabelTheme2"}, zorvoItem{*this, "LabelTheme1"}, traditionalThemeItem{*this, "LabelTheme0"};

    // Timers, in the order they tick when they fall due together
    Timer rollTimer{*this, "Timer1"}, stopTimer{*this, "Timer2"}, judgeTimer{*this, "Timer3"}, payoutTimer{*this, "Timer4"};
    Timer advertTimer{*this, "Timer5"}, portraitTimer{*this, "Timer6"}, gambleTimer{*this, "Timer7"}, sweepTimer{*this, "Timer8"};
    Timer themeTimer{*this, "Timer9"}, releaseTimer{*this, "TimerAnimation"};

    // clang-format on
    // The traditional reel style as the window carries it. The reels fall back on these when
    // the style's files cannot be read.
    const PictureSet& ownTraditionalPictures() const { return ownTraditional_; }

private:
    // Indexed by symbol number, with the two blur frames at StripFrameA and StripFrameB; filled
    // once, at the end of the constructor.
    PictureSet ownTraditional_;
    // Lines that only decorate: no handler touches them, so they live in the layout tables alone.
    std::deque<Line> decorations_;
};

}  // namespace yolkanto
