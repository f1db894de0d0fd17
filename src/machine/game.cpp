// The event table: which handler each click and each timer tick runs.
#include "machine/game.h"

#include <utility>

#include "game/handlers.h"
#include "shop/handlers.h"
#include "shop/themes.h"

namespace yolkanto {

namespace {

using Handler = void (*)(Form1&);

void wire(Form1& f, Dispatcher& d) {
    d.onLoad([&f] { Form_Load(f); });

    // clang-format off
    const std::pair<Element*, Handler> clicks[] = {
        {&f.LabelBetMinus, LabelBetMinus_Click}, {&f.LabelBetPlus, LabelBetPlus_Click},
        {&f.ImageCommand1, ImageCommand1_Click}, {&f.ImageNewGame, ImageNewGame_Click},
        {&f.ImageCommand7, ImageCommand7_Click}, {&f.ImageCommand8, ImageCommand8_Click},
        {&f.Command9, Command9_Click},           {&f.ImageCommand3, ImageCommand3_Click},
        {&f.Command10, Command10_Click},
        {&f.LabelBar0, LabelBar0_Click},         {&f.LabelBar1, LabelBar1_Click},
        {&f.LabelBar2, LabelBar2_Click},
        {&f.LabelBlink1, LabelBlink1_Click},     {&f.LabelBlink2, LabelBlink2_Click},
        {&f.LabelBlink3, LabelBlink3_Click},
        {&f.LabelTheme0, LabelTheme0_Click},     {&f.LabelTheme1, LabelTheme1_Click},
        {&f.LabelTheme2, LabelTheme2_Click},     {&f.LabelTheme3, LabelTheme3_Click},
        {&f.LabelTheme4, LabelTheme4_Click},     {&f.LabelTheme5, LabelTheme5_Click},
    };
    // clang-format on
    for (auto [element, handler] : clicks) d.onClick(*element, [&f, handler = handler] { handler(f); });

    // In the order they tick when they fall due together.
    // clang-format off
    const std::pair<Timer*, Handler> ticks[] = {
        {&f.Timer1, Timer1_Timer}, {&f.Timer2, Timer2_Timer}, {&f.Timer3, Timer3_Timer},
        {&f.Timer4, Timer4_Timer}, {&f.Timer5, Timer5_Timer}, {&f.Timer6, Timer6_Timer},
        {&f.Timer7, Timer7_Timer}, {&f.Timer8, Timer8_Timer}, {&f.Timer9, Timer9_Timer},
        {&f.TimerAnimation, TimerAnimation_Timer},
    };
    // clang-format on
    for (auto [timer, handler] : ticks) d.onTimer(*timer, [&f, handler = handler] { handler(f); });
}

}  // namespace

Game::Game(Platform& platform) : form(platform), dispatcher(form, form, ClientWidth, ClientHeight) {
    wire(form, dispatcher);
}

}  // namespace yolkanto
