/*
 * Translates the end of the break into the events of a rewarded video, and writes analytics events
 * as single log lines.
 */
#include "Platform/Local/BuiltInAdverts.h"

#include "Engine/Log.h"

#include <fmt/core.h>

namespace corvane::platform {

void BuiltInAdverts::Attach(Node& host) {
    break_ = host.AddHidden<AdvertBreak>("break");
    break_->Ended += [this](bool finished) {
        // Raised for either ending, and before the event that marks a full viewing.
        RewardedVideoClosed(finished);
        if (finished)
            RewardedVideoFinished();
    };
}

void BuiltInAdverts::LogEvent(const std::string& name, const EventParameters& parameters, int serviceMask) {
    std::string line = fmt::format("[ANALYTICS {}] {}", serviceMask, name);
    // A parameter `level` of 5 adds ` level=5`.
    for (const auto& [key, value] : parameters)
        line += " " + key + "=" + std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    Log::Info(line);
}

} // namespace corvane::platform
