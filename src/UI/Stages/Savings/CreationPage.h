// The page on which the player names and pictures the founder and the company.
#pragma once

#include "UI/StageBase.h"
#include "UI/Widgets/SpriteParameter.h"
#include "UI/Widgets/TextInput.h"

namespace corvane::ui {

class CreationPage : public StageBase {
public:
    void SetupCreation(std::vector<Sprite> playerIcons, std::vector<Sprite> companyIcons) {
        playerIcon.LoadValues(std::move(playerIcons));
        companyIcon.LoadValues(std::move(companyIcons));
    }

    TextInput& playerName = Add<TextInput>("playerName");
    SpriteParameter& playerIcon = Add<SpriteParameter>("playerIcon");
    TextInput& companyName = Add<TextInput>("companyName");
    SpriteParameter& companyIcon = Add<SpriteParameter>("companyIcon");
    Button& create = Add<Button>("create");
};

} // namespace corvane::ui
