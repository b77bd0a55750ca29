// The page on which a new phone gets its name, beside the cards of the released ones.
#pragma once

#include "UI/Stages/Devices/SmartphoneCards.h"
#include "UI/Stages/Workshop/Pages/NamingStage.h"

namespace corvane::ui {

class SmartphoneNaming : public NamingStage {
public:
    /// An empty field gives the phone the next number.
    void SaveName();

    SmartphoneCards cards{deviceContainer};
};

} // namespace corvane::ui
