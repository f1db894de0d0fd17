// Every timer of the window: how often it ticks, whether it runs from the start, and the handlers
// that do its job.
#include "machine/timer_table.h"

#include "game/handlers.h"
#include "shop/handlers.h"
#include "shop/themes.h"

namespace yolkanto {

// clang-format off
const std::array<TimerRow, 10> TimerTable{{
//   timer                       ms  at start  handlers                           job
    {&Form1::Timer1,            125, false,    {Timer1_Timer}},                  // rolls the strips
    {&Form1::Timer2,            500, false,    {Timer2_Timer}},                  // stops the reels one by one
    {&Form1::Timer3,              1, false,    {Timer3_Timer}},                  // judges the stopped spin
    {&Form1::Timer4,            100, false,    {Timer4_Timer}},                  // pays the prize ring by ring
    {&Form1::Timer5,            500, true,     {Timer5_Timer}},                  // blinks the advertising strip
    {&Form1::Timer6,            100, true,     {Timer6_Timer}},                  // flips the gamble portrait
    {&Form1::Timer7,           1500, false,    {Timer7_Timer}},                  // settles a gamble
    {&Form1::Timer8,              1, true,     {affordabilitySweep, spinGuard}}, // shop prices, then the spin guard
    {&Form1::Timer9,           1000, true,     {Timer9_Timer}},                  // paints the colour theme
    {&Form1::TimerAnimation,    100, false,    {TimerAnimation_Timer}},          // releases pressed buttons
}};
// clang-format on

}  // namespace yolkanto
