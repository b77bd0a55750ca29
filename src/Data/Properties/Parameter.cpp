/*
 * Finds parameters by name with a linear search and translates a parameter into its index in this
 * list.
 */
#include "Data/Properties/Parameter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace corvane::data {

const Parameter* ParameterList::Find(std::string_view name) const {
    const Parameter* found = std::ranges::find(begin(), end(), name, &Parameter::name);
    return found == end() ? nullptr : found;
}

const Parameter& ParameterList::operator[](std::string_view name) const {
    if (const Parameter* found = Find(name))
        return *found;
    throw std::out_of_range("no parameter named " + std::string(name));
}

int ParameterList::IndexOf(const Parameter& parameter) const {
    // The index is trusted only if the name there matches. `opSystemDesign` is 0 in its own list
    // but 46 in the smartphone's, so it is looked up by name.
    const bool inPlace = parameter.index < size_ && first_[parameter.index].name == parameter.name;
    return inPlace ? parameter.index : (*this)[parameter.name].index;
}

} // namespace corvane::data
