// SPDX-License-Identifier: GPL-3.0-or-later
// Labels copied from images of their looks: the copy shows exactly what drawing the label shows,
// and a label whose look changed never shows its old image.
#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/model.h"
#include "qt/element_looks.h"
#include "qt/label_images.h"
#include "support/qt_app.h"

namespace yolkanto::testing {
namespace {

// Where the label lies: away from the corner, as a label does in the window.
const QRect At(13, 7, 321, 17);

// A window-sized canvas with a colour of its own around the label.
QImage canvas(qreal density = 1, QImage::Format format = QImage::Format_RGB32) {
    QImage image((QSizeF(360, 40) * density).toSize(), format);
    image.setDevicePixelRatio(density);
    image.fill(QColor(0x12, 0x34, 0x56));
    return image;
}

QImage direct(const Label& label, QImage image) {
    QPainter p(&image);
    looks::drawLabel(p, label, At);
    return image;
}

QImage through(LabelImages& images, const Label& label, QImage image) {
    QPainter p(&image);
    images.draw(p, label, At);
    return image;
}

// The advertising strip as it blinks into view: white bold text, centred on red.
struct Strip {
    Strip() {
        qtApp();
        label.Caption = "С Новым годом! Крутите барабаны и выигрывайте кольца!";
        label.BackColor = Colour::rgb(0xC00000);
        label.ForeColor = Colour::rgb(0xFFFFFF);
        label.font = {Face::Arial, 9.75, true};
        label.align = Align::Centre;
    }
    Model model;
    Label label{model, "Label3"};
};

struct Target {
    const char* what;
    qreal density;
    QImage::Format format;
};

class LabelImageTarget : public ::testing::TestWithParam<Target> {};

TEST_P(LabelImageTarget, TheCopyOfAKeptLookHasTheLabelsOwnPixels) {
    auto [what, density, format] = GetParam();
    Strip strip;
    LabelImages images;
    through(images, strip.label, canvas(density, format));
    through(images, strip.label, canvas(density, format));
    EXPECT_EQ(images.kept(), 1u) << "a look drawn twice is kept";
    EXPECT_EQ(through(images, strip.label, canvas(density, format)),
              direct(strip.label, canvas(density, format)));
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelImageTarget,
                         ::testing::Values(Target{"ordinary", 1, QImage::Format_RGB32},
                                           Target{"at200Percent", 2, QImage::Format_RGB32},
                                           Target{"withAlpha", 1, QImage::Format_ARGB32_Premultiplied}),
                         [](const auto& test) { return std::string(test.param.what); });

// At 150 % the label begins between device pixels, where a copy would land beside the drawing.
TEST(LabelImages, ALabelBetweenDevicePixelsIsDrawnAsItIs) {
    Strip strip;
    LabelImages images;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(through(images, strip.label, canvas(1.5)), direct(strip.label, canvas(1.5)));
    EXPECT_EQ(images.kept(), 0u);
}

struct Change {
    const char* what;
    std::function<void(Label&)> make;
};

class LabelImageChange : public ::testing::TestWithParam<Change> {};

TEST_P(LabelImageChange, ALabelWhoseLookChangedShowsItsNewLook) {
    Strip strip;
    strip.label.ForeColor = SystemColour::WindowText;
    LabelImages images;
    through(images, strip.label, canvas());
    through(images, strip.label, canvas());
    ASSERT_EQ(images.kept(), 1u);
    QImage before = direct(strip.label, canvas());

    QPalette original = QGuiApplication::palette();
    GetParam().make(strip.label);
    QImage shown = through(images, strip.label, canvas());
    QImage expected = direct(strip.label, canvas());
    QGuiApplication::setPalette(original);
    ASSERT_NE(expected, before) << "the change shows";
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, LabelImageChange,
    ::testing::Values(Change{"caption", [](Label& l) { l.Caption = "Кольца за полцены!"; }},
                      Change{"foreColour", [](Label& l) { l.ForeColor = Colour::rgb(0xFFFF00); }},
                      Change{"backColour", [](Label& l) { l.BackColor = Colour::rgb(0x008000); }},
                      Change{"desktopsTextColour",
                             [](Label&) {
                                 QPalette changed = QGuiApplication::palette();
                                 changed.setColor(QPalette::Text, QColor(0x00, 0xFF, 0x80));
                                 QGuiApplication::setPalette(changed);
                             }},
                      Change{"unavailable", [](Label& l) { l.Enabled = false; }},
                      Change{"face", [](Label& l) { l.font.face = Face::MsSansSerif; }},
                      Change{"fontSize", [](Label& l) { l.font.points = 12; }},
                      Change{"weight", [](Label& l) { l.font.bold = false; }},
                      Change{"alignment", [](Label& l) { l.align = Align::Left; }}),
    [](const auto& test) { return std::string(test.param.what); });

// The drawn rectangle is the label's size: a label made narrower keeps its caption inside.
TEST(LabelImages, ALabelDrawnInAnotherRectangleShowsItsNewSize) {
    Strip strip;
    LabelImages images;
    QRect narrower = At.adjusted(0, 0, -100, 0);
    auto draw = [&](auto&& how, QRect r) {
        QImage image = canvas();
        QPainter p(&image);
        how(p, r);
        p.end();
        return image;
    };
    auto cached = [&](QPainter& p, QRect r) { images.draw(p, strip.label, r); };
    draw(cached, At);
    draw(cached, At);
    EXPECT_EQ(draw(cached, narrower),
              draw([&](QPainter& p, QRect r) { looks::drawLabel(p, strip.label, r); }, narrower));
}

}  // namespace
}  // namespace yolkanto::testing
