// The whole game without a screen: Form1, and the dispatcher that delivers its events.
#pragma once

#include "form/form1.h"
#include "platform/dispatcher.h"

namespace yolkanto {

class Game {
public:
    explicit Game(Platform& platform);

    Form1 form;
    Dispatcher dispatcher;
};

}  // namespace yolkanto
