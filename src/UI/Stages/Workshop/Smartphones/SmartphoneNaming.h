// The page on which a new phone gets its name.
#pragma once

#include "UI/Stages/Workshop/Pages/NamingStage.h"

namespace corvane::ui {

class SmartphoneNaming : public NamingStage {
public:
    /// An empty field gives the phone the next number.
    void SaveName();
};

} // namespace corvane::ui
