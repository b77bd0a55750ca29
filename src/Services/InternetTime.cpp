/*
 * Takes the time from the Date header of the first server that sends a readable one, and converts
 * between UTC seconds and two text forms. GetInternetTime asks the servers one after another, and
 * a failure moves on to the next. Both parsers share ParseUtc, which hands the word after the time
 * back to them.
 */
#include "Services/InternetTime.h"

#include "Engine/AppSettings.h"
#include "Engine/IHttp.h"
#include "Engine/Log.h"

#include <array>
#include <ctime>
#include <fmt/chrono.h>
#include <iomanip>
#include <random>
#include <sstream>

namespace corvane {

namespace {

constexpr std::array TimeServers{"timeUrl1", "timeUrl2", "timeUrl3"};
constexpr float TimeoutSeconds = 5;
/// Only the headers count, so a longer answer is no time server's.
constexpr std::size_t MaxAnswerBytes = std::size_t(1) << 20;

/// No cache has seen this address. Its chance is not the game's, or the network would upset a replay.
HttpRequest UncachedRequest(std::string url) {
    std::random_device chance;
    url += url.find('?') == url.npos ? "?r=" : "&r=";
    url += fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    return {.url = url,
            .headers = {{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}},
            .timeoutSeconds = TimeoutSeconds,
            .maxBodyBytes = MaxAnswerBytes};
}

/// An answer that went over its bound fails, also from a client that read it to its end.
bool Failed(HttpResponse& response, const char* setting) {
    if (response.error.empty() && response.body.size() > MaxAnswerBytes)
        response.error = AnswerTooLarge;
    if (response.error == AnswerTooLarge)
        Log::Warning(fmt::format("The time from {} was not read: its answer is over 1 MiB", setting));
    return !response.error.empty();
}

/// `rest` gets the word that follows the time.
std::optional<std::int64_t> ParseUtc(const std::string& text, const char* pattern, std::string& rest) {
    std::istringstream stream(text);
    // The day and month names are English, whatever the program's locale is.
    stream.imbue(std::locale::classic());
    // -1 marks seconds that were never read, so a text that ends early is refused.
    std::tm fields{.tm_sec = -1};
    if (!(stream >> std::get_time(&fields, pattern)) || fields.tm_sec < 0)
        return std::nullopt;
    stream >> rest;
    // timegm reads the fields as UTC, so the device's time zone plays no part.
    return timegm(&fields);
}

std::optional<int> ZoneOffset(const std::string& zone) {
    if (zone.empty() || zone == "GMT" || zone == "UTC" || zone == "Z")
        return 0;
    char sign = 0;
    unsigned hours = 0;
    unsigned minutes = 0;
    // "+0130" gives 3600 + 1800 = 5400. A zone name other than those above ends here: "EST" has no
    // digits after its first letter.
    if (std::sscanf(zone.c_str(), "%c%2u%2u", &sign, &hours, &minutes) != 3 || (sign != '+' && sign != '-'))
        return std::nullopt;
    return int(hours * 3600 + minutes * 60) * (sign == '+' ? 1 : -1);
}

} // namespace

Routine GetInternetTime(InternetTime& time) {
    // Holds as long as no server answers. An answer without a readable date turns it into
    // TimeError, which stays even if the later servers cannot be reached.
    time.result = InternetTimeResult::NoConnection;
    for (const char* setting : TimeServers) {
        const HttpRequest request = UncachedRequest(AppSetting(setting));
        HttpResponse response;
        co_await Fetch(request, response);
        if (Failed(response, setting))
            continue;
        if (const auto date = ParseHttpDate(response.Header("Date"))) {
            time = {InternetTimeResult::Success, *date};
            co_return;
        }
        time.result = InternetTimeResult::TimeError;
    }
}

std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
    std::string zone;
    // This has to run before ZoneOffset, since it fills `zone`.
    const auto local = ParseUtc(text, "%a, %d %b %Y %H:%M:%S", zone);
    const auto offset = ZoneOffset(zone);
    // 08:49:37 at +0100 is 07:49:37 in UTC, so the offset is subtracted.
    return local && offset ? std::optional(*local - *offset) : std::nullopt;
}

std::string TimeStamp(std::int64_t seconds) {
    return fmt::format("{:%Y-%m-%d-%H-%M-%S}", fmt::gmtime(std::time_t(seconds)));
}

std::optional<std::int64_t> ParseTimeStamp(const std::string& text) {
    std::string rest;
    const auto seconds = ParseUtc(text, "%Y-%m-%d-%H-%M-%S", rest);
    // Writing the time back must give the same text. That refuses trailing text, missing zeros and
    // impossible dates: 2023-02-30 would come back as 2023-03-02.
    return seconds && TimeStamp(*seconds) == text ? seconds : std::nullopt;
}

} // namespace corvane
