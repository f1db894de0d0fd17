// Where play, payouts and the gamble announce the clicks they answer.
#include "game/handlers.h"

namespace yolkanto {

void announcePlay(Form1& f, Dispatcher& d) {
    d.onLoad([&f] { Form_Load(f); });
    announceClicks(f, d,
                   {
                       {&f.LabelBetMinus, LabelBetMinus_Click},
                       {&f.LabelBetPlus, LabelBetPlus_Click},
                       {&f.ImageCommand1, ImageCommand1_Click},
                       {&f.ImageCommand7, ImageCommand7_Click},
                       {&f.ImageCommand8, ImageCommand8_Click},
                       {&f.ImageNewGame, ImageNewGame_Click},
                   });
}

}  // namespace yolkanto
