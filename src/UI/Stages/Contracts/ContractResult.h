// The popup that tells how a contract ended, with the money gained or lost.
#pragma once

#include "Services/Functions.h"
#include "UI/Widgets/Warning.h"

namespace corvane::ui {

class ContractResult : public Warning {
public:
    ContractResult() { AddCloseButton(); }

    void Show(std::int64_t amount) {
        amount_.Set(Functions::CutIntValue(amount));
        Activity(true);
    }

private:
    Text& amount_ = Add<Text>("amount");
};

} // namespace corvane::ui
