// Form1: the game's one window and every element on it, each under its own name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "form/symbols.h"
#include "platform/element.h"
#include "platform/model.h"
#include "platform/services.h"

namespace yolkanto {

// Client area in twips: 680 by 550 pixels.
inline constexpr int ClientWidth = 680 * TwipsPerPixel;
inline constexpr int ClientHeight = 550 * TwipsPerPixel;

class Form1 : public Model, public Window {
public:
    explicit Form1(Platform& platform);

    Platform& platform;

    // clang-format off
    // Title area
    TextBox TextPassword{*this, "TextPassword"};
    Image ImageCommand3{*this, "ImageCommand3"};
    Image Image15{*this, "Image15"};

    // Reel area
    Line Line16{*this, "Line16"}, Line15{*this, "Line15"}, Line14{*this, "Line14"}, Line13{*this, "Line13"};
    Shape ShapeA1{*this, "ShapeA1"};
    Image ImageEmpty{*this, "ImageEmpty"};
    Line Line30{*this, "Line30"}, Line12{*this, "Line12"}, Line11{*this, "Line11"}, Line10{*this, "Line10"};
    Line Line9{*this, "Line9"}, Line7{*this, "Line7"}, Line8{*this, "Line8"};
    Image ImageRotate2{*this, "ImageRotate2"}, ImageRotate22{*this, "ImageRotate22"}, ImageRotate32{*this, "ImageRotate32"};
    Image ImageRotate1{*this, "ImageRotate1"}, ImageRotate21{*this, "ImageRotate21"}, ImageRotate31{*this, "ImageRotate31"};
    Image ImageNumber1{*this, "ImageNumber1"}, ImageNumber2{*this, "ImageNumber2"}, ImageNumber3{*this, "ImageNumber3"};
    std::array<Image, 3> Image14{{{*this, "Image14(0)"}, {*this, "Image14(1)"}, {*this, "Image14(2)"}}};
    Label LabelDec1{*this, "LabelDec1"}, LabelDec2{*this, "LabelDec2"}, LabelDec3{*this, "LabelDec3"};

    // Display column
    Frame Frame5{*this, "Frame5"}, Frame10{*this, "Frame10"}, Frame3{*this, "Frame3"}, Frame2{*this, "Frame2"}, Frame1{*this, "Frame1"};
    Label Label7{*this, "Label7"}, LabelPrize{*this, "LabelPrize"};
    Label LabelBetPlus{*this, "LabelBetPlus"}, LabelBetMinus{*this, "LabelBetMinus"}, LabelBet{*this, "LabelBet"};
    Label Label8{*this, "Label8"}, LabelCredit{*this, "LabelCredit"};
    Label Label6{*this, "Label6"};

    // Gamble panel
    Image ImageCommand8{*this, "ImageCommand8"}, ImageCommand7{*this, "ImageCommand7"};
    Image ImageS{*this, "ImageS"}, ImageR{*this, "ImageR"}, Imagechanging{*this, "Imagechanging"};
    std::array<Label, 2> Label16{{{*this, "Label16(0)"}, {*this, "Label16(1)"}}};
    Label Labelfinalprize{*this, "Labelfinalprize"}, Label14{*this, "Label14"}, Label13{*this, "Label13"}, Label12{*this, "Label12"};

    // Command row
    Image ImageNewGame{*this, "ImageNewGame"}, ImageCommand1{*this, "ImageCommand1"};

    // Picture area
    Line Line25{*this, "Line25"}, Line19{*this, "Line19"}, Line18{*this, "Line18"}, Line20{*this, "Line20"};
    Label Label1{*this, "Label1"}, Label3{*this, "Label3"};
    Line Line22{*this, "Line22"}, Line21{*this, "Line21"};
    Label Label2{*this, "Label2"};
    Image Image10{*this, "Image10"};
    Label Label5{*this, "Label5"};

    // Prize table and right column
    Label Label10{*this, "Label10"};
    Line Line24{*this, "Line24"};
    Label Label4{*this, "Label4"};
    Line Line23{*this, "Line23"};
    Image Image13{*this, "Image13"}, Image11{*this, "Image11"}, Image16{*this, "Image16"};
    Label Label9{*this, "Label9"};

    // Never seen by the player
    Label LabelGenerator{*this, "LabelGenerator"};
    Image Image0{*this, "Image0"}, Image1{*this, "Image1"}, Image2{*this, "Image2"}, Image3{*this, "Image3"}, Image4{*this, "Image4"};
    Image Image5{*this, "Image5"}, Image6{*this, "Image6"}, Image7{*this, "Image7"}, Image8{*this, "Image8"}, Image9{*this, "Image9"};
    Image ImageRotateStyle1{*this, "ImageRotateStyle1"}, ImageRotateStyle2{*this, "ImageRotateStyle2"};
    Image ImageA1{*this, "ImageA1"}, ImageA2{*this, "ImageA2"}, ImageA3{*this, "ImageA3"}, ImageA4{*this, "ImageA4"};
    Image ImageA5{*this, "ImageA5"}, ImageA6{*this, "ImageA6"}, ImageA7{*this, "ImageA7"}, ImageA8{*this, "ImageA8"};
    Image ImageA9{*this, "ImageA9"}, ImageA10{*this, "ImageA10"}, ImageA11{*this, "ImageA11"}, ImageA12{*this, "ImageA12"};
    Image ImageB1{*this, "ImageB1"}, ImageB2{*this, "ImageB2"}, ImageB3{*this, "ImageB3"}, ImageB4{*this, "ImageB4"};
    Image ImageB5{*this, "ImageB5"}, ImageB6{*this, "ImageB6"}, ImageB7{*this, "ImageB7"}, ImageB8{*this, "ImageB8"};
    Image ImageB9{*this, "ImageB9"}, ImageB10{*this, "ImageB10"}, ImageB11{*this, "ImageB11"}, ImageB12{*this, "ImageB12"};
    Image ImageC10{*this, "ImageC10"}, ImageC11{*this, "ImageC11"}, ImageC1na{*this, "ImageC1na"};
    Image ImageNG0{*this, "ImageNG0"}, ImageNG1{*this, "ImageNG1"};
    Image ImageC70{*this, "ImageC70"}, ImageC71{*this, "ImageC71"}, ImageC7na{*this, "ImageC7na"};
    Image ImageC80{*this, "ImageC80"}, ImageC81{*this, "ImageC81"}, ImageC8na{*this, "ImageC8na"};
    Image ImageShop0{*this, "ImageShop0"}, ImageShop1{*this, "ImageShop1"};

    // Shop panel "Магазин"
    Frame FrameShop{*this, "FrameShop"};
    OptionButton OptionBlink3{*this, "OptionBlink3"}, OptionBlink2{*this, "OptionBlink2"};
    CommandButton Command10{*this, "Command10"};
    OptionButton OptionBar2{*this, "OptionBar2"}, OptionBar1{*this, "OptionBar1"};
    OptionButton OptionTheme5{*this, "OptionTheme5"}, OptionTheme4{*this, "OptionTheme4"}, OptionTheme3{*this, "OptionTheme3"};
    OptionButton OptionTheme2{*this, "OptionTheme2"}, OptionTheme1{*this, "OptionTheme1"};
    CommandButton Command9{*this, "Command9"};
    Image ImageSuper{*this, "ImageSuper"}, ImageCool{*this, "ImageCool"}, ImageBang{*this, "ImageBang"};
    Label Label21{*this, "Label21"};
    Line Line17{*this, "Line17"};
    Label LabelText1{*this, "LabelText1"}, Label18{*this, "Label18"}, LabelMoney{*this, "LabelMoney"}, Label17{*this, "Label17"};

    // Shop panel "Покупки"
    Frame FrameBought{*this, "FrameBought"};
    Frame Frame11{*this, "Frame11"}, Frame8{*this, "Frame8"}, Frame7{*this, "Frame7"};
    Line Line36{*this, "Line36"}, Line35{*this, "Line35"};
    Label LabelBlink3{*this, "LabelBlink3"}, LabelBlink2{*this, "LabelBlink2"}, LabelBlink1{*this, "LabelBlink1"};
    Line Line32{*this, "Line32"}, Line31{*this, "Line31"};
    Label LabelBar2{*this, "LabelBar2"}, LabelBar1{*this, "LabelBar1"}, LabelBar0{*this, "LabelBar0"};
    Line Line6{*this, "Line6"}, Line5{*this, "Line5"}, Line4{*this, "Line4"}, Line3{*this, "Line3"}, Line2{*this, "Line2"}, Line1{*this, "Line1"};
    Label LabelTextColor{*this, "LabelTextColor"}, LabelFon2Color{*this, "LabelFon2Color"}, LabelFonColor{*this, "LabelFonColor"};
    Label LabelTheme5{*this, "LabelTheme5"}, LabelTheme4{*this, "LabelTheme4"}, LabelTheme3{*this, "LabelTheme3"};
    Label LabelTheme2{*this, "LabelTheme2"}, LabelTheme1{*this, "LabelTheme1"}, LabelTheme0{*this, "LabelTheme0"};

    // Timers, in the order they tick when they fall due together
    Timer Timer1{*this, "Timer1"}, Timer2{*this, "Timer2"}, Timer3{*this, "Timer3"}, Timer4{*this, "Timer4"};
    Timer Timer5{*this, "Timer5"}, Timer6{*this, "Timer6"}, Timer7{*this, "Timer7"}, Timer8{*this, "Timer8"};
    Timer Timer9{*this, "Timer9"}, TimerAnimation{*this, "TimerAnimation"};

    // clang-format on
    // Symbol k is the picture of Image<k>.
    std::array<Image*, SymbolCount> symbolHolders() {
        return {&Image0, &Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9};
    }

    // The traditional reel style as the window carries it. The reels fall back on these when
    // the style's files cannot be read.
    const PictureSet& ownTraditionalPictures() const { return ownTraditional_; }

    // The shop's prices as numbers, in the catalogue's order: read from the options' Tags the
    // first time the shop needs them, since they are fixed; and the money they were last weighed
    // against.
    std::vector<double> shopPrices;
    std::optional<std::string> moneyWeighed;

    std::array<Timer*, 10> timers() {
        return {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5,
                &Timer6, &Timer7, &Timer8, &Timer9, &TimerAnimation};
    }

private:
    PictureSet ownTraditional_;
};

}  // namespace yolkanto
