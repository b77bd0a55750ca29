// The device that the game runs on: its locale, clock and browser, and the app's place on it.
#pragma once

#include "Engine/Event.h"

#include <cstdint>
#include <string>

namespace corvane {

class ISystem {
public:
    virtual ~ISystem() = default;

    /// A locale name such as "pt_BR".
    virtual std::string Language() const = 0;
    /// What the device writes between a number's whole part and its decimals, in UTF-8, such as "," or "٫".
    /// It comes from the device's settings, so it may be empty or odd.
    virtual std::string DecimalSeparator() const = 0;
    /// Seconds since 1970 in UTC.
    virtual std::int64_t Now() const = 0;
    /// Seconds that local time is ahead of UTC.
    virtual int UtcOffset() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;

    /// True when the app gains the keyboard focus, false when it loses it.
    Event<bool> FocusChanged;
    /// True when the window is closed or minimised, false when it comes back.
    Event<bool> PauseChanged;
    /// The app is about to end.
    Event<> Quitting;
    /// The Escape key, or a phone's back button.
    Event<> EscapePressed;
};

ISystem& System();

} // namespace corvane
