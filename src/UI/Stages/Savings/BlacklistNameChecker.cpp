/*
 * Searches the lowercased name for each listed root, so a root also counts in the middle of a
 * longer word.
 */
#include "UI/Stages/Savings/BlacklistNameChecker.h"

#include "Engine/IResources.h"
#include "Engine/Strings.h"

#include <algorithm>

namespace corvane::ui::BlacklistNameChecker {

bool IsBlacklisted(std::string_view input) {
    std::string roots = Resources().Load("text/BlacklistWords.txt").value_or("");
    // Roots may be parted by commas or line breaks alike.
    std::ranges::replace_if(
        roots, [](char c) { return c == '\n' || c == '\r'; }, ',');
    const std::string name = ToLower(input);
    return std::ranges::any_of(Split(roots, ','), [&name](std::string_view entry) {
        const std::string root = ToLower(Trim(entry));
        // An empty entry, such as a blank line leaves, would be found in every name.
        return !root.empty() && name.find(root) != name.npos;
    });
}

} // namespace corvane::ui::BlacklistNameChecker
