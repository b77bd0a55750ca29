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

template <class Record>
std::optional<Record> FromJson(std::string_view text) try {
    const json::Document document(text);
    Record record;
    LenientReader reader(document.Root());
    record.Describe(reader);
    bool usable = document.Root().IsObject();
    if constexpr (std::is_same_v<Record, AuthResponse>)
        usable = !record.data.access_token.empty();
    else if constexpr (std::is_same_v<Record, UserResponse>)
        usable = document.Root()["data"].IsObject(); // or the account would lose its own rows
    else if constexpr (std::is_same_v<Record, LeaderboardResponse>)
        usable = document.Root()["data"].IsArray();
    return usable ? std::optional(std::move(record)) : std::nullopt;
} catch (const json::Error&) {
    return std::nullopt;
}

#define MESSAGE(Record)                                                                                      \
    template std::string ToJson(Record);                                                                     \
    template std::optional<Record> FromJson(std::string_view)

MESSAGE(LeaderboardRequest);
MESSAGE(UserRequest);
MESSAGE(UserMetadataRequest);
MESSAGE(AuthResponse);
MESSAGE(UserResponse);
MESSAGE(LeaderboardUpdateResponse);
MESSAGE(LeaderboardResponse);

} // namespace corvane::leaderboard
