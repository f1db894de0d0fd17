// Where the shop and the decorations announce the clicks they answer.
#include "shop/handlers.h"
#include "shop/themes.h"

namespace yolkanto {

void announceShop(Form1& f, Dispatcher& d) {
    announceClicks(f, d,
                   {
                       {&f.ImageCommand3, ImageCommand3_Click},
                       {&f.Command9, Command9_Click},
                       {&f.Command10, Command10_Click},
                       {&f.LabelBar0, LabelBar0_Click},
                       {&f.LabelBar1, LabelBar1_Click},
                       {&f.LabelBar2, LabelBar2_Click},
                       {&f.LabelBlink1, LabelBlink1_Click},
                       {&f.LabelBlink2, LabelBlink2_Click},
                       {&f.LabelBlink3, LabelBlink3_Click},
                       {&f.LabelTheme0, LabelTheme0_Click},
                       {&f.LabelTheme1, LabelTheme1_Click},
                       {&f.LabelTheme2, LabelTheme2_Click},
                       {&f.LabelTheme3, LabelTheme3_Click},
                       {&f.LabelTheme4, LabelTheme4_Click},
                       {&f.LabelTheme5, LabelTheme5_Click},
                   });
}

}  // namespace yolkanto
