// A text whose key is chosen in code and which follows every change of language.
// Fixed captions need no node: the scene names their key itself.
#pragma once

#include "Engine/Widgets.h"

namespace corvane {

class LocalizedText : public Text {
public:
    explicit LocalizedText(std::string key = {});

    const std::string& Key() const { return key_; }
    /// Shows the key's translation, with the arguments in place of {0}, {1}...
    void Localize(std::string key, std::vector<std::string> arguments = {});

private:
    void Refresh();

    std::string key_;
    std::vector<std::string> arguments_;
};

} // namespace corvane
