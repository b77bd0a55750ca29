/*
 * Settles the name of a new phone from the input field, or from a numbered default if the field is
 * empty.
 */
#include "UI/Stages/Workshop/Smartphones/SmartphoneNaming.h"

#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"

namespace corvane::ui {

void SmartphoneNaming::SaveName() {
    const auto& released = logic::CorvaneLogic::handler->currentProfile->products.releasedSmartphones;
    productName = inputProductName.Current();
    // With three phones released, the default name is filled in with 4.
    if (productName.empty())
        productName =
            FillPlaceholders(logic::SmartphoneProduct::DefaultName, {std::to_string(released.size() + 1)});
}

} // namespace corvane::ui
