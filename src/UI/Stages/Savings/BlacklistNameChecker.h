// Tells whether a name holds a forbidden root of any language, in any letter case.
#pragma once

#include <string_view>

namespace corvane::ui::BlacklistNameChecker {

/// The roots are in content/text/BlacklistWords.txt. Without that file every name passes.
bool IsBlacklisted(std::string_view input);

} // namespace corvane::ui::BlacklistNameChecker
