// The panel of the workshop on which the player picks a device family.
#pragma once

#include "UI/StageBase.h"

namespace corvane::ui {

class WorkshopBranch : public StageBase {
public:
    Button& smartphone = Add<Button>("smartphone");
    Button& headphones = Add<Button>("headphones");
    Button& smartWatch = Add<Button>("smartWatch");
    Button& television = Add<Button>("television");
    Button& laptop = Add<Button>("laptop");
    Button& vr = Add<Button>("vr");
};

} // namespace corvane::ui
