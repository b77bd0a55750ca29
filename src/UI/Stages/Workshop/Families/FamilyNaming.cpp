#include "UI/Stages/Workshop/Families/FamilyNaming.h"

#include "Engine/Strings.h"
#include "Logic/CorvaneLogic.h"
#include "Services/LocalizationManager.h"

#include <algorithm>

namespace corvane::ui {

using namespace logic;

namespace {

constexpr std::string_view DefaultNameKey(data::Family family) {
    constexpr std::string_view keys[] = {"creation_name_headphones", "creation_name_laptop",
                                         "creation_name_smartwatch", "creation_name_television",
                                         "creation_name_vr"};
    return keys[int(family) - int(data::Family::Headphones)];
}

} // namespace

template <class Family>
std::string FamilyNaming<Family>::DefaultName() {
    const auto& released = CorvaneLogic::handler->currentProfile->products.*Family::Released;
    return Translate(DefaultNameKey(Family::Id), {std::to_string(released.size() + 1)});
}

template <class Family>
void FamilyNaming<Family>::OnEnable() {
    if (CorvaneLogic::handler && CorvaneLogic::handler->currentProfile)
        placeholder.Set(DefaultName());
    NamingStage::OnEnable();
}

template <class Family>
void FamilyNaming<Family>::SaveName() {
    const std::string typed = inputProductName.Current();
    productName = Trim(typed).empty() ? DefaultName() : typed;
}

template <class Family>
void FamilyNaming<Family>::SetName(const std::string& name) {
    inputProductName.inputField.Set(name);
    productName = name;
}

template class FamilyNaming<HeadphonesFamily>;
template class FamilyNaming<SmartWatchFamily>;
template class FamilyNaming<TelevisionFamily>;
template class FamilyNaming<LaptopFamily>;
template class FamilyNaming<VRFamily>;

} // namespace corvane::ui
