/*
 * Builds the widgets of one office card from its record, once, in the constructor. Afterwards
 * ShowMarks only switches the two marks. Both faces of the pay button raise the same event, so the
 * listener has to tell them apart.
 */
#include "UI/Stages/Offices/OfficeCard.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/Offices.h"
#include "Services/Functions.h"
#include "Services/LocalizedText.h"

#include <array>

namespace corvane::ui {

namespace {

constexpr std::array NameKeys{"offices_name_1", "offices_name_2", "offices_name_3", "offices_name_4",
                              "offices_name_5", "offices_name_6", "offices_name_7", "offices_name_8"};

} // namespace

OfficeCard::OfficeCard(const logic::Office& office) {
    // Levels count from 1 and pictures from 0: level 3 gives preview-2 and offices_name_3, while a
    // level of 0 is treated as 1.
    const int number = Clamp(office.Level, 1, int(NameKeys.size())) - 1;
    Add<Image>("picture", "offices/preview-" + std::to_string(number) + ".svg");
    Add<LocalizedText>("name", NameKeys[std::size_t(number)]);
    Add<Text>("desks", std::to_string(office.CountOfWorkers));
    Add<Text>("rent", Functions::CutIntValue(office.CostForRent));
    pay.ChangeValueTexts(office.CostInMoney, office.CostInEnhance);
    // The blocked face must still take presses, because OfficeStage answers them by opening the
    // shop.
    pay.blocked.SetInteractable(true);
    for (Button* button : {&pay.button, &pay.blocked})
        button->Clicked += [this] { Clicked(); };
}

void OfficeCard::ShowMarks(bool owned, bool current) {
    currentMark_.SetActive(current);
    ownedMark_.SetActive(owned && !current);
}

} // namespace corvane::ui
