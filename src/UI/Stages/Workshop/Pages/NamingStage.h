// The first page of a family's workshop: the name of the new device, beside the cards of the released ones.
#pragma once

#include "UI/StageBase.h"
#include "UI/Widgets/TextInput.h"

namespace corvane::ui {

class NamingStage : public FramedStage {
public:
    TextInput& inputProductName = Add<TextInput>("name");
    Button& nextButton = Add<Button>("next");
    /// One child for each card.
    Node& deviceContainer = Add("devices");

    /// The name confirmed last.
    std::string productName;
    Event<> OnEnableEvent;

protected:
    void OnEnable() override { OnEnableEvent(); }
};

} // namespace corvane::ui
