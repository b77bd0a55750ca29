/*
 * Fills the leaderboard service's records from JSON text and turns them back into it. Each record
 * lists its keys in Describe, and FromJson runs a LenientReader through that list to fill a fresh
 * record. Because the reader forgives gaps, FaultOf then checks both the raw document and the
 * record, and refuses an answer that is of no use. The two templates are defined here and not in
 * the header, so other source files depend on the instantiations at the end.
 */
#include "Leaderboard/Records.h"

#include "Leaderboard/LenientReader.h"

namespace corvane::leaderboard {

void LeaderboardRequest::Describe(auto& fields) {
    JSON_FIELDS(fields, score, device_count, avg_device_rating, time_spent_rating, rating_money,
                avg_headphones_rating, avg_clock_rating, avg_tv_rating, avg_notebook_rating, avg_vr_rating);
}

void UserRequest::Describe(auto& fields) {
    JSON_FIELDS(fields, company, avatar);
}

void UserMetadataRequest::Describe(auto& fields) {
    JSON_FIELDS(fields, metadata, company, avatar);
}

void UserData::Describe(auto& fields) {
    JSON_FIELDS(fields, id, company, avatar, metadata);
}

void AuthResponse::AuthData::Describe(auto& fields) {
    JSON_FIELDS(fields, user, access_token);
}

void AuthResponse::Describe(auto& fields) {
    JSON_FIELDS(fields, success, data, message);
}

void UserResponse::Describe(auto& fields) {
    JSON_FIELDS(fields, success, data);
}

void Leaderboard::Describe(auto& fields) {
    JSON_FIELDS(fields, id, user_id);
    // This Describe hides the one of the base, so without the explicit call the ten figures would
    // be missing from the row.
    LeaderboardRequest::Describe(fields);
}

void LeaderboardUpdateResponse::Describe(auto& fields) {
    JSON_FIELDS(fields, success, data, message);
}

void LeaderboardWithUser::Describe(auto& fields) {
    JSON_FIELDS(fields, id, user);
    LeaderboardRequest::Describe(fields);
}

void Link::Describe(auto& fields) {
    JSON_FIELDS(fields, url, label, active);
}

void LeaderboardResponse::Describe(auto& fields) {
    JSON_FIELDS(fields, current_page, data, first_page_url, from, last_page, last_page_url, links,
                next_page_url, path, per_page, prev_page_url, to, total);
}

template <class Record>
std::string ToJson(Record record) {
    return json::ToText(record);
}

namespace {

/// The own id marks the own rows, and a stranger's row without an id reads as 0, so 0 names no one.
bool NamesUser(json::Value user) try { return user["id"].As<int>() != 0; } catch (const json::Error&) {
    // An error left to escape from here would reach the handler of FromJson and be reported as
    // text that is not JSON.
    return false;
}

/// Why the answer is of no use, if it is not.
template <class Record>
const char* FaultOf(json::Value root, const Record& record) {
    // A text such as `[1]` is valid JSON and parses without an error, so it has to be refused
    // here, before the checks below look up keys.
    if (!root.IsObject())
        return "it is no JSON object";
    if constexpr (std::is_same_v<Record, AuthResponse>) {
        if (record.data.access_token.empty())
            return "it holds no token";
        if (!NamesUser(root["data"]["user"]))
            return "it names no user";
    } else if constexpr (std::is_same_v<Record, UserResponse>) {
        if (!NamesUser(root["data"]))
            return "it names no user";
    } else if constexpr (std::is_same_v<Record, LeaderboardResponse>) {
        // The record cannot answer this: its vector is empty both for a missing `data` and for a
        // board without rows, and `"data": []` is a good page.
        if (!root["data"].IsArray())
            return "it holds no page";
    }
    return nullptr;
}

} // namespace

template <class Record>
std::optional<Record> FromJson(std::string_view text, std::string* fault) try {
    const json::Document document(text);
    Record record;
    LenientReader reader(document.Root());
    record.Describe(reader);
    if (const char* found = FaultOf(document.Root(), record)) {
        // The caller's string is written only on failure; after a success it keeps its old
        // content.
        if (fault)
            *fault = found;
        return std::nullopt;
    }
    return record;
} catch (const json::Error&) {
    if (fault)
        *fault = "it is not JSON";
    return std::nullopt;
}

// A record that other source files send or read needs a line below, or they will not link.
#define MESSAGE(Record)                                                                                      \
    template std::string ToJson(Record);                                                                     \
    template std::optional<Record> FromJson(std::string_view, std::string*)

MESSAGE(LeaderboardRequest);
MESSAGE(UserRequest);
MESSAGE(UserMetadataRequest);
MESSAGE(AuthResponse);
MESSAGE(UserResponse);
MESSAGE(LeaderboardUpdateResponse);
MESSAGE(LeaderboardResponse);

} // namespace corvane::leaderboard
