// How a view gets the fixed captions that the scene names by key. The game fills it in at launch.
#pragma once

#include "Engine/Event.h"

#include <string>
#include <string_view>

namespace corvane {

struct Translator {
    std::function<std::string(std::string_view key, const std::vector<std::string>& arguments)> translate;
    /// A code such as "ja", by which the view picks the forms of its glyphs.
    std::string language;
    Event<> Changed;
};

} // namespace corvane
