// Start-up, and the grey cover that blinks over the advertising strip.
#include "game/handlers.h"
#include "platform/number_text.h"

namespace yolkanto {

void Form_Load(Form1& f) { f.platform.random.seed(f.platform.clockSeed()); }

void Timer5_Timer(Form1& f) {
    if (readNumber(f.Label1.Tag) != 0) {
        f.Label1.Visible = true;
        f.Label1.Tag = "0";
    } else {
        f.Label1.Visible = false;
        f.Label1.Tag = "1";
    }
}

}  // namespace yolkanto
