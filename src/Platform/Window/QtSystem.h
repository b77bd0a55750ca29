// The desktop's language, clock and browser.
#pragma once

#include "Engine/ISystem.h"

namespace corvane::platform {

class QtSystem : public ISystem {
public:
    std::string Language() const override;
    std::int64_t Now() const override;
    int UtcOffset() const override;
    void OpenUrl(const std::string& url) override;
    void Quit() override;
};

} // namespace corvane::platform
