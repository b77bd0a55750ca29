/*
 * Keeps one table row for each option flag, built from the same macro list that declares the
 * flags. Access by group and option, counting and saving all go through that table, so a new row
 * in the list reaches all of them. The order of rows within a group fixes the option numbers.
 */
#include "Logic/Dynamic/Products/SmartphoneSwitches.h"

#include "Engine/Json.h"

#include <algorithm>

namespace corvane::logic {

namespace {

struct Switch {
    std::string_view group;
    std::string_view key;
    bool SmartphoneSwitches::*flag;
};

#define SWITCH_ENTRY(group, flag) {#group, #flag, &SmartphoneSwitches::flag},
constexpr Switch Switches[] = {SMARTPHONE_SWITCHES(SWITCH_ENTRY)};

// The option is counted down only on rows of the group, so rows of other groups may stand between.
// Option 2 of "designMaterial" passes plastic and metal and returns glass. A negative option never
// meets 0 and throws.
const Switch& FindSwitch(std::string_view group, int option) {
    for (const Switch& entry : Switches)
        if (entry.group == group && option-- == 0)
            return entry;
    throw std::out_of_range("no such option of " + std::string(group));
}

} // namespace

bool& SmartphoneSwitches::SwitchOpened(std::string_view group, int option) {
    return this->*FindSwitch(group, option).flag;
}

bool SmartphoneSwitches::SwitchOpened(std::string_view group, int option) const {
    return this->*FindSwitch(group, option).flag;
}

int SmartphoneSwitches::OpenedOptions(std::string_view group) const {
    const auto opened = [&](const Switch& entry) { return entry.group == group && this->*entry.flag; };
    return int(std::ranges::count_if(Switches, opened));
}

// The key is the flag's own name, so renaming a flag changes what is saved, while reordering rows
// does not.
void SmartphoneSwitches::Describe(json::Fields& fields) {
    for (const Switch& entry : Switches)
        fields(entry.key, this->*entry.flag);
}

} // namespace corvane::logic
