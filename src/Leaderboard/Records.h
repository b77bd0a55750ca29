// What the game and the rating server send each other. Members are spelt like their JSON keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvane::logic {
struct Products;
class Profile;
} // namespace corvane::logic

namespace corvane::leaderboard {

/// A company's figures on the ten boards. It is the body of an upload, and the tail of every stored row.
struct LeaderboardRequest {
    /// A family has an average only from this many released devices on.
    static constexpr std::size_t MinimumDevices = 10;

    /// The count of devices and the six averages; the other figures stay 0.
    static LeaderboardRequest DeviceRatings(const logic::Products& products);
    static LeaderboardRequest Of(const logic::Profile& company);

    /// Followers.
    std::int64_t score = 0;
    int device_count = 0;
    /// Smartphones.
    float avg_device_rating = 0;
    /// Years played.
    int time_spent_rating = 0;
    std::int64_t rating_money = 0;
    float avg_headphones_rating = 0;
    /// Smart watches.
    float avg_clock_rating = 0;
    float avg_tv_rating = 0;
    float avg_notebook_rating = 0;
    float avg_vr_rating = 0;

    void Describe(auto& fields);
};

struct UserRequest {
    std::string company;
    /// The index of the company's logo.
    int avatar = 0;

    void Describe(auto& fields);
};

struct UserMetadataRequest {
    std::string metadata;
    std::string company;
    int avatar = 0;

    void Describe(auto& fields);
};

struct UserData {
    int id = 0;
    std::string company;
    int avatar = 0;
    std::string metadata;

    void Describe(auto& fields);
};

struct AuthResponse {
    struct AuthData {
        UserData user;
        std::string access_token;

        void Describe(auto& fields);
    };

    bool success = false;
    AuthData data;
    std::string message;

    void Describe(auto& fields);
};

struct UserResponse {
    bool success = false;
    UserData data;

    void Describe(auto& fields);
};

struct Leaderboard : LeaderboardRequest {
    int id = 0;
    int user_id = 0;

    void Describe(auto& fields);
};

struct LeaderboardUpdateResponse {
    bool success = false;
    Leaderboard data;
    std::string message;

    void Describe(auto& fields);
};

struct LeaderboardWithUser : LeaderboardRequest {
    bool BelongsTo(const UserData& owner) const { return user && user->id == owner.id; }

    int id = 0;
    std::optional<UserData> user;

    void Describe(auto& fields);
};

struct Link {
    std::string url;
    std::string label;
    bool active = false;

    void Describe(auto& fields);
};

/// One page of a board. The game reads only `data`, best first, and `total`.
struct LeaderboardResponse {
    int current_page = 0;
    std::vector<LeaderboardWithUser> data;
    std::string first_page_url;
    int from = 0;
    int last_page = 0;
    std::string last_page_url;
    std::vector<Link> links;
    std::string next_page_url;
    std::string path;
    int per_page = 0;
    std::string prev_page_url;
    int to = 0;
    int total = 0;

    void Describe(auto& fields);
};

template <class Record>
std::string ToJson(Record record);

/// Nothing for a text that is no JSON object, a registration without a token or a user id, a user answer
/// without a user id, or a page without `data`; `fault` then says which. Otherwise it forgives: a value that
/// is absent or of the wrong type keeps its default; numbers saturate.
template <class Record>
std::optional<Record> FromJson(std::string_view text, std::string* fault = nullptr);

} // namespace corvane::leaderboard
