// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens: every element's place, looks and state, one table per container.
#include "form/layout_row.h"
#include "form/tags.h"
#include "form/texts.h"

#include <string_view>

namespace yolkanto::layout {

namespace {

// Arial48 is only used for the gamble panel's two question marks, ArialBold for the greeting and
// the advert strip, MoneyFont for the shop's money figure and ButtonFont for the shop's two
// command buttons.
constexpr Font Arial48{Face::Arial, 48, true};
constexpr Font ArialBold{Face::Arial, 8.25, true};
constexpr Font MoneyFont{Face::MsSansSerif, 18, true};
constexpr Font ButtonFont{Face::Arial, 12, true};
// Colours that several rows share; a colour used by one row alone is written in that row.
constexpr Colour White = Colour::rgb(0xFFFFFF);
constexpr Colour Peach = Colour::rgb(0xFFC080);
constexpr Colour Plum = Colour::rgb(0x400040);
constexpr Colour Pink = Colour::rgb(0xFFC0FF);

// Reel window pictures and holders are 73 by 145 pixels; holders lie right of the client area.
constexpr int ReelW = 1095, ReelH = 2175;
// Off puts every holder at x 10500, right of every other row: the farthest right edge elsewhere is
// LabelDec2's, at 4320 + 6015 = 10335.
constexpr int Off = 10500;

// A picture holder: placed at (Off, 0), showing its file and hidden. A few rows add visible(), yet
// at that x they still lie beyond every other element.
constexpr Row holder(const char* name, const char* file, int width, int height) {
    return at(name, Off, 0, width, height).shows(file).hidden();
}

// The tables are constant data that the compiler lays out: built at run time they took 18 KB of
// code at -O2, run once, and a copy of every row on the heap.
// clang-format off
constexpr Row Form1Rows[] = {
    // Title area
    at("TextPassword",      3240,  960, 1215,  285).says(texts::PasswordHint),
    at("ImageCommand3",      480,  840, 1215,  495).shows("ImageShop0.gif").buttonPointer(),
    // Shop panels, in front of every other frame
    at("FrameShop",            0, 1440, 3975, 6735).says("Магазин").backColour(B1).hidden(),
    at("FrameBought",       3960, 1440, 3975, 6735).says("Покупки").backColour(B1).hidden(),
    // Reel area
    line("Line16",          4320, 3720, 10200, 3720),
    line("Line15",           600, 3720,    0, 3720),
    line("Line14",          4320, 1440, 4320, 3720),
    line("Line13",           600, 1440,  600, 3720),
    at("Image15",            120, -480, 4695, 2055).shows("Image15.gif").stretched(),
    at("ShapeA1",            720, 2400, 3495,  495).pixelsWide(3).hidden(),
    at("ImageEmpty",         840, 2280, 3285,  750).shows("ImageCool.gif").tagged("0").hidden(),
    line("Line30",           840, 2640, 4080, 2640).textColour(SystemColour::ActiveTitle).pixelsWide(2),
    line("Line12",           840, 1560, 4080, 1560),
    line("Line11",          4080, 3720, 4080, 1560),
    line("Line10",           840, 1560,  840, 3720),
    line("Line9",            840, 3720, 4080, 3720),
    line("Line7",           1920, 3720, 1920, 1560),
    line("Line8",           3000, 3720, 3000, 1560),
    //  reel windows:  reel 1                  reel 2                  reel 3
    at("ImageRotate2",       840, 1560, ReelW, ReelH).shows("Blur_B.gif").tagged("0").hidden(),
    at("ImageRotate22",     1920, 1560, ReelW, ReelH).shows("Blur_B.gif").tagged("0").hidden(),
    at("ImageRotate32",     3000, 1560, ReelW, ReelH).shows("Blur_B.gif").tagged("0").hidden(),
    at("ImageRotate1",       840, 1560, ReelW, ReelH).shows("Blur_A.gif").hidden(),
    at("ImageRotate21",     1920, 1560, ReelW, ReelH).shows("Blur_A.gif").hidden(),
    at("ImageRotate31",     3000, 1560, ReelW, ReelH).shows("Blur_A.gif").hidden(),
    at("ImageNumber1",       840, 1560, ReelW, ReelH).shows("Image1.gif").stretched().tagged("0"),
    at("ImageNumber2",      1920, 1560, ReelW, ReelH).shows("Image1.gif").stretched().tagged("0"),
    at("ImageNumber3",      3000, 1560, ReelW, ReelH).shows("Image1.gif").stretched().tagged("0"),
    at("Image14(0)",         840, 1560, ReelW, ReelH).shows("Image14.jpg").stretched(),
    at("Image14(1)",        1920, 1560, ReelW, ReelH).shows("Image14.jpg").stretched(),
    at("Image14(2)",        3000, 1560, ReelW, ReelH).shows("Image14.jpg").stretched(),
    // Display column
    at("Frame5",             120, 3840, 4815, 3495).says("Режим пробивания").backColour(B1).hidden(),
    at("Frame10",           2520, 3840, 2415,  615).says("Ставка (курс)").backColour(B1),
    at("Frame3",             120, 5280, 4815, 2055).says("Правила игры").backColour(B1),
    at("Frame2",             120, 4560, 4815,  615).says("Деньги").backColour(B1),
    at("Frame1",             120, 3840, 2415,  615).says("Выигрыш").backColour(B1),
    // Command row
    at("ImageNewGame",      2520, 7440, 2490,  495).shows("ImageNG0.gif").tagged(tags::Locked).buttonPointer(),
    at("ImageCommand1",        0, 7440, 2490,  495).shows("ImageC10.gif").tagged(tags::NotPaused).buttonPointer(),
    // Picture area
    line("Line25",          5160, 3360, 9960, 3360),
    line("Line19",          9960,  240, 9960, 3600),
    line("Line18",          5160,  240, 5160, 3600),
    line("Line20",          5160, 3600, 9960, 3600),
    at("Label1",            5160, 3360, 4815,  255).colours(Colour::rgb(0xE0E0E0), Colour::rgb(0x000000)).tagged("0"),
    at("Label3",            5160, 3360, 4815,  255).colours(White, Colour::rgb(0xC00000)).withFont(ArialBold).centred().says(texts::AdvertStrip),
    line("Line22",          5160,  480, 9960,  480),
    line("Line21",          5160,  240, 9960,  240),
    at("Label2",            5160,  240, 4815,  255).backColour(White).withFont(ArialBold).centred().says(texts::Greeting),
    at("Image10",           5040,  120, 5025, 3540).shows("Image10.jpg").stretched(),
    at("Label5",            5040, 1680,  735, 1455).colours(B1, T),
    // Prize table and right column
    at("Label10",           8280, 7440, 1695,  375).colours(B1, Peach).centred().says(texts::Version),
    line("Line24",          8400, 7320, 9840, 7320).textColour(White),
    at("Label4",            8160, 6600, 2055,  615).colours(B1, Peach).centred().says(texts::AdvertColumn),
    line("Line23",          8400, 5280, 9840, 5280).textColour(White),
    at("Image13",           8400, 5280, 1530, 1425).shows("Image13.gif"),
    at("Image11",           8040, 3840, 2175, 1095).shows("Image11.gif").stretched(),
    at("Image16",           5040, 3840, 3135, 4095).shows("Image16.gif"),
    at("Label9",            8400, 4800, 1815,  495).colours(B1, Peach).says(texts::Credits),
    // Never seen: the scratch label and the picture holders
    at("LabelGenerator",    7920, 3960,  255,  375).says("Ge ner.").hidden(),
    holder("Image0", "Image0.gif", ReelW, ReelH),
    holder("Image1", "Image1.gif", ReelW, ReelH),
    holder("Image2", "Image2.gif", ReelW, ReelH),
    holder("Image3", "Image3.gif", ReelW, ReelH),
    holder("Image4", "Image4.gif", ReelW, ReelH),
    holder("Image5", "Image5.gif", ReelW, ReelH),
    holder("Image6", "Image6.gif", ReelW, ReelH).visible(),
    holder("Image7", "Image7.gif", ReelW, ReelH).visible(),
    holder("Image8", "Image8.gif", ReelW, ReelH).visible(),
    holder("Image9", "Image9.gif", ReelW, ReelH),
    holder("ImageRotateStyle1", "Blur_A.gif", ReelW, ReelH),
    holder("ImageRotateStyle2", "Blur_B.gif", ReelW, ReelH),
    holder("ImageA1", "ImageA1.gif", ReelW, ReelH).visible(),
    holder("ImageA2", "ImageA2.gif", ReelW, ReelH).visible(),
    holder("ImageA3", "ImageA3.gif", ReelW, ReelH).visible(),
    holder("ImageA4", "ImageA4.gif", ReelW, ReelH).visible(),
    holder("ImageA5", "ImageA5.gif", ReelW, ReelH).visible(),
    holder("ImageA6", "ImageA6.gif", ReelW, ReelH).visible(),
    holder("ImageA7", "ImageA7.gif", ReelW, ReelH).visible(),
    holder("ImageA8", "ImageA8.gif", ReelW, ReelH).visible(),
    holder("ImageA9", "ImageA9.gif", ReelW, ReelH).visible(),
    holder("ImageA10", "ImageA10.gif", ReelW, ReelH).visible(),
    holder("ImageA11", "ImageA11.jpg", ReelW, ReelH),
    holder("ImageA12", "ImageA12.jpg", ReelW, ReelH),
    holder("ImageB1", "ImageB1.gif", ReelW, ReelH),
    holder("ImageB2", "ImageB2.gif", ReelW, ReelH),
    holder("ImageB3", "ImageB3.gif", ReelW, ReelH),
    holder("ImageB4", "ImageB4.gif", ReelW, ReelH),
    holder("ImageB5", "ImageB5.gif", ReelW, ReelH),
    holder("ImageB6", "ImageB6.gif", ReelW, ReelH),
    holder("ImageB7", "ImageB7.gif", ReelW, ReelH),
    holder("ImageB8", "ImageB8.gif", ReelW, ReelH),
    holder("ImageB9", "ImageB9.gif", ReelW, ReelH),
    holder("ImageB10", "ImageB10.gif", ReelW, ReelH),
    holder("ImageB11", "ImageB11.gif", ReelW, ReelH),
    holder("ImageB12", "ImageB12.gif", ReelW, ReelH),
    holder("ImageC10", "ImageC10.gif", 2490, 495),
    holder("ImageC11", "ImageC11.gif", 2490, 495),
    holder("ImageC1na", "ImageC1na.gif", 2490, 495),
    holder("ImageNG0", "ImageNG0.gif", 2490, 495),
    holder("ImageNG1", "ImageNG1.gif", 2490, 495),
    holder("ImageC70", "ImageC70.gif", 1215, 495),
    holder("ImageC71", "ImageC71.gif", 1215, 495),
    holder("ImageC7na", "ImageC7na.gif", 1215, 495),
    holder("ImageC80", "ImageC80.gif", 1215, 495),
    holder("ImageC81", "ImageC81.gif", 1215, 495),
    holder("ImageC8na", "ImageC8na.gif", 1215, 495),
    holder("ImageShop0", "ImageShop0.gif", 1215, 495),
    holder("ImageShop1", "ImageShop1.gif", 1215, 495),
    // Colour blocks, the rearmost elements of the window
    at("LabelDec1",            0,    0,  615, 3735).colours(B2, Colour::rgb(0x000000)),
    at("LabelDec2",         4320,    0, 6015, 3735).backColour(B2),
    at("LabelDec3",          600,    0, 3735,  495).backColour(B2),
    timer("Timer1"),
    timer("Timer2"),
    timer("Timer3"),
    timer("Timer4"),
    timer("Timer5"),
    timer("TimerAnimation"),
};

// A frame's rows fit inside the frame's own width and height: Frame1 is 2415 by 615, and
// LabelPrize spans 120 to 2295 across and 240 to 495 down.
constexpr Row Frame1Rows[] = {
    at("Label7",            1800,  240,  495,  255).colours(B2, T).says("колец"),
    at("LabelPrize",         120,  240, 2175,  255).colours(B2, T).withFont(Bold).says("0"),
};

// The bet opens with its down arrow disabled and its up arrow enabled; the arrows sit at either
// end of the 2415-wide frame, with LabelBet between them.
constexpr Row Frame10Rows[] = {
    at("LabelBetPlus",      2040,  240,  255,  255).colours(B2, T).withFont(Bold).centred().says(">"),
    at("LabelBetMinus",      120,  240,  255,  255).colours(B2, T).withFont(Bold).centred().says("<").disabled(),
    at("LabelBet",           480,  240, 1455,  255).colours(B2, T).withFont(Bold).centred().says(texts::StartingBet),
};

// Label8 ends at 4200 + 495 = 4695, inside Frame2's 4815 width, and overlaps LabelCredit's right
// edge (120 + 4095 = 4215) by 15.
constexpr Row Frame2Rows[] = {
    at("Label8",            4200,  240,  495,  255).colours(B2, T).says("    $"),
    at("LabelCredit",        120,  240, 4095,  255).colours(B2, T).withFont(Bold).says(texts::StartingCredit),
};

// The rules text fills Frame3 within 120-twip margins: 120 + 4575 = 4695 of its 4815 width, and
// 240 + 1695 = 1935 of its 2055 height.
constexpr Row Frame3Rows[] = {
    at("Label6",             120,  240, 4575, 1695).colours(B2, T).says(texts::Rules),
};

// Both buttons sit on one row at y 2880, gamble on the left at 120 and collect on the right at
// 3480, each tagged Enabled. The two small portraits start hidden, while Imagechanging opens
// showing ImageS.bmp, tagged "0". Timer6 and Timer7 are placed here only so that every element has
// a container.
constexpr Row Frame5Rows[] = {
    at("ImageCommand8",     3480, 2880, 1215,  495).shows("ImageC80.gif").tagged(tags::Enabled).buttonPointer(),
    at("ImageCommand7",      120, 2880, 1215,  495).shows("ImageC70.gif").tagged(tags::Enabled).buttonPointer(),
    at("ImageS",             600, 1320,  255,  255).shows("ImageS.bmp").stretched().hidden(),
    at("ImageR",             240, 1320,  255,  255).shows("ImageR.jpg").stretched().hidden(),
    at("Imagechanging",     1560, 1320, 1695, 1575).shows("ImageS.bmp").stretched().tagged("0"),
    at("Label16(1)",        3600, 1560,  975,  975).colours(B2, T).withFont(Arial48).centred().says("?"),
    at("Label16(0)",         240, 1560,  975,  975).colours(B2, T).withFont(Arial48).centred().says("?"),
    at("Labelfinalprize",   1200,  960, 3495,  255).colours(B2, T).withFont(Bold).says("0"),
    at("Label14",            120,  960, 1095,  255).colours(B2, T).says("Сумма колец:"),
    at("Label13",            960, 3000, 2895,  255).backColour(B2),
    at("Label12",            120,  240, 4575,  615).colours(B2, T).says(texts::GambleHint),
    timer("Timer6"),
    timer("Timer7"),
};

// onSale fills an option's caption and tag from its decoration row, which the checks below hold
// the row to. The theme options take no colours of their own, while the reel and banner options
// are Plum on Pink. Timer8 and Timer9 are placed here only to have a container.
constexpr Row FrameShopRows[] = {
    at("OptionBlink3",       240, 5160, 3495,  255).colours(Plum, Pink).onSale(SuperBanner),
    at("OptionBlink2",       240, 4920, 3495,  255).colours(Plum, Pink).onSale(BangBanner),
    at("Command10",          120, 6360, 3735,  300).withFont(ButtonFont).says("Выход").buttonPointer(),
    at("OptionBar2",         240, 4200, 3495,  255).colours(Plum, Pink).onSale(AdvanceReels),
    at("OptionBar1",         240, 3960, 3495,  255).colours(Plum, Pink).onSale(InscriptionsReels),
    at("OptionTheme5",       240, 3240, 3495,  255).onSale(SuperZorvoTheme),
    at("OptionTheme4",       240, 3000, 3495,  255).onSale(IcyTheme),
    at("OptionTheme3",       240, 2760, 3495,  255).onSale(ShadowTheme),
    at("OptionTheme2",       240, 2520, 3495,  255).onSale(ElectricTheme),
    at("OptionTheme1",       240, 2280, 3495,  255).onSale(ZorvoTheme),
    at("Command9",           120, 6000, 3735,  300).withFont(ButtonFont).says("Купить!").buttonPointer(),
    at("ImageSuper",        3120, 5520,  735,  255).shows("ImageSuper.gif").stretched().hidden(),
    at("ImageCool",         1680, 5520,  735,  255).shows("ImageCool.gif").stretched().hidden(),
    at("ImageBang",         2400, 5520,  735,  255).shows("ImageBang.gif").stretched().hidden(),
    at("Label21",            120, 4560, 3735,  255).colours(B2, T).says("Мигание"),
    line("Line17",           120, 1920, 3960, 1920).textColour(B1),
    at("LabelText1",         120,  240, 3735, 1575).colours(B2, T).says(texts::ShopHelp),
    at("Label18",            120, 3600, 3735,  255).colours(B2, T).says("Барабаны"),
    at("LabelMoney",         120, 5520, 3735,  375).colours(B2, T).withFont(MoneyFont).says("0"),
    at("Label17",            120, 1920, 3735,  255).colours(B2, T).says("Темы"),
    timer("Timer8"),
    timer("Timer9"),
};

// The three purchase frames nest inside FrameBought and get their own tables below.
constexpr Row FrameBoughtRows[] = {
    at("Frame11",           2040,  240, 1815, 1095).says("Мигание").backColour(B1),
    at("Frame8",            2040, 1440, 1815, 1095).says("Барабаны").backColour(B1),
    at("Frame7",             120,  240, 1815, 2295).says("Темы").backColour(B1),
};

// Only the Cool item, whose style is never sold, opens shown; the items of the two sold banners
// open hidden. The rules lie between the items, at y 480 and 720.
constexpr Row Frame11Rows[] = {
    line("Line36",           120,  720, 1800,  720).textColour(B1),
    line("Line35",           120,  480, 1800,  480).textColour(B1),
    at("LabelBlink3",        120,  720, 1575,  255).colours(Plum, Pink).owned(SuperBanner).hidden(),
    at("LabelBlink2",        120,  480, 1575,  255).colours(Plum, Pink).owned(BangBanner).hidden(),
    at("LabelBlink1",        120,  240, 1575,  255).colours(Plum, Pink).owned(CoolBanner),
};

// As with the banners, only the first style's item, LabelBar0, opens shown.
constexpr Row Frame8Rows[] = {
    line("Line32",           120,  720, 1680,  720).textColour(B1),
    line("Line31",           120,  480, 1680,  480).textColour(B1),
    at("LabelBar2",          120,  720, 1575,  255).colours(Plum, Pink).owned(AdvanceReels).hidden(),
    at("LabelBar1",          120,  480, 1575,  255).colours(Plum, Pink).owned(InscriptionsReels).hidden(),
    at("LabelBar0",          120,  240, 1575,  255).colours(Plum, Pink).owned(TraditionalReels),
};

// The colour holders sit 240 apart at x 240, 480 and 720, each 255 wide, and the hidden vertical
// lines at 240, 480, 720 and 960 mark off their cells. Only the traditional theme's item opens
// shown.
constexpr Row Frame7Rows[] = {
    // A box around the colour holders, below the frame's bottom edge
    line("Line6",            240, 2760,  960, 2760).hidden(),
    line("Line5",            240, 3000,  960, 3000).hidden(),
    line("Line4",            240, 2760,  240, 3000).hidden(),
    line("Line3",            960, 2760,  960, 3000).hidden(),
    line("Line2",            480, 2760,  480, 3000).hidden(),
    line("Line1",            720, 2760,  720, 3000).hidden(),
    at("LabelTextColor",     720, 2760,  255,  255).backColour(T).hidden(),
    at("LabelFon2Color",     480, 2760,  255,  255).backColour(B2).hidden(),
    at("LabelFonColor",      240, 2760,  255,  255).backColour(B1).hidden(),
    at("LabelTheme5",        120, 1440, 1575,  255).owned(SuperZorvoTheme).hidden(),
    at("LabelTheme4",        120, 1200, 1575,  255).owned(IcyTheme).hidden(),
    at("LabelTheme3",        120,  960, 1575,  255).owned(ShadowTheme).hidden(),
    at("LabelTheme2",        120,  720, 1575,  255).owned(ElectricTheme).hidden(),
    at("LabelTheme1",        120,  480, 1575,  255).owned(ZorvoTheme).hidden(),
    at("LabelTheme0",        120,  240, 1575,  255).owned(TraditionalTheme),
};

// Each table's container is placed by an earlier table, except Form1, the window itself: Frame11,
// Frame8 and Frame7, for example, are rows of FrameBoughtRows, which comes before them.
constexpr Table All[] = {
    {"Form1", Form1Rows},
    {"Frame1", Frame1Rows},
    {"Frame10", Frame10Rows},
    {"Frame2", Frame2Rows},
    {"Frame3", Frame3Rows},
    {"Frame5", Frame5Rows},
    {"FrameShop", FrameShopRows},
    {"FrameBought", FrameBoughtRows},
    {"Frame11", Frame11Rows},
    {"Frame8", Frame8Rows},
    {"Frame7", Frame7Rows},
};
// clang-format on

constexpr bool same(const char* a, const char* b) { return a && b ? std::string_view(a) == b : a == b; }

// Whether a row shows these words and carries this tag; no tag must mean none.
constexpr bool holds(std::span<const Row> rows, const char* caption, const char* tag) {
    // Both caption and tag must match: same() treats two nulls as equal and a null against a
    // string as different, so a tag of "0" never matches a decoration with no password.
    for (auto& row : rows)
        if (same(row.caption, caption) && same(row.tag, tag)) return true;
    return false;
}

// A decoration with no option is never sold, so it is skipped; of the rest, the caption and tag
// must equal its onSale and price by content, not by pointer.
constexpr bool sells(const Row& option, const auto& decorations) {
    for (auto& d : decorations)
        if (d.option && same(d.onSale, option.caption) && same(d.price, option.tag)) return true;
    return false;
}

// Every decoration row has its option in the shop and its item among the purchases: a row the
// window does not show does not compile.
constexpr bool laidOut(const auto& decorations, std::span<const Row> bought) {
    // A decoration with a null option, such as the Cool banner, is never sought in the shop, but
    // its item is still sought among the purchases, with a null password matching only a row that
    // has no tag.
    for (auto& d : decorations) {
        if (d.option && !holds(FrameShopRows, d.onSale, d.price)) return false;
        if (!holds(bought, d.name, d.password)) return false;
    }
    return true;
}
// Each kind is checked against its own purchases frame: themes in Frame7, reel styles in Frame8
// and banners in Frame11. Any mismatch stops the build, not the run.
static_assert(laidOut(Themes, Frame7Rows));
static_assert(laidOut(ReelStyles, Frame8Rows));
static_assert(laidOut(BannerStyles, Frame11Rows));

// And every option in the shop sells a row: the catalogue is gathered from the rows, so an option
// written here alone could never be bought.
constexpr bool everyOptionSells() {
    // Only rows whose names begin with "Option" are checked; an option passes if any of the three
    // kinds sells it.
    for (auto& row : FrameShopRows)
        if (std::string_view(row.name).starts_with("Option") && !sells(row, Themes) &&
            !sells(row, ReelStyles) && !sells(row, BannerStyles))
            return false;
    return true;
}
// A shop option that no decoration sells stops the build here.
static_assert(everyOptionSells());

}  // namespace

// The span views All, which has static storage, so it stays valid for the whole run.
std::span<const Table> tables() { return All; }

}  // namespace yolkanto::layout
