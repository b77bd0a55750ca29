// The desktop's locale, clock and browser.
#pragma once

#include "Engine/ISystem.h"

#include <QLocale>

namespace corvane::platform {

class QtSystem : public ISystem {
public:
    std::string Language() const override;
    std::string DecimalSeparator() const override;
    std::int64_t Now() const override;
    int UtcOffset() const override;
    void OpenUrl(const std::string& url) override;
    void Quit() override;

protected:
    /// The locale that the language and the number format are read from.
    virtual QLocale Locale() const { return QLocale::system(); }
};

} // namespace corvane::platform
