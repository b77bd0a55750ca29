/*
 * Works out the figures by which the boards rank a company. `DeviceRatings` derives those that
 * depend on the released products alone, and `Of` adds followers, years and money. Kept apart, the
 * first can also renew a cached row whose other three figures are the server's.
 */
#include "Engine/Numbers.h"
#include "Leaderboard/Records.h"
#include "Logic/Dynamic/Products/Families.h"
#include "Logic/Dynamic/Profile.h"

namespace corvane::leaderboard {

namespace {

constexpr int FirstYear = 2010;

/// Unlike the average of laptops and VR headsets, this one leaves out devices that have no rating.
float Average(const auto& released) {
    float sum = 0;
    int rated = 0;
    for (const auto& product : released)
        if (product->ranking > 0) {
            sum += product->ranking;
            ++rated;
        }
    // The minimum counts unrated devices too, but the divisor does not: ten released, eight of
    // them rated with a sum of 60, give 60 / 8 = 7.5, while nine released give 0. Testing `rated`
    // avoids a division by zero.
    return released.size() < LeaderboardRequest::MinimumDevices || rated == 0 ? 0 : sum / float(rated);
}

} // namespace

LeaderboardRequest LeaderboardRequest::DeviceRatings(const logic::Products& products) {
    std::size_t count = products.releasedSmartphones.size();
    logic::ForEachFamily([&]<class Family>(Family) { count += (products.*Family::Released).size(); });
    return {.device_count = int(count),
            .avg_device_rating = Average(products.releasedSmartphones),
            .avg_headphones_rating = Average(products.releasedHeadphones),
            .avg_clock_rating = Average(products.releasedSmartWatches),
            .avg_tv_rating = Average(products.releasedTelevisions),
            .avg_notebook_rating = logic::ReleasedAverage<logic::LaptopFamily>(products),
            .avg_vr_rating = logic::ReleasedAverage<logic::VRFamily>(products)};
}

LeaderboardRequest LeaderboardRequest::Of(const logic::Profile& company) {
    LeaderboardRequest figures = DeviceRatings(company.products);
    figures.score = ToLong(company.followersPoints);
    // A company in the year 2015 has 2015 - 2010 = 5.
    figures.time_spent_rating = company.CurrentYear() - FirstYear;
    figures.rating_money = company.moneyPoints;
    return figures;
}

} // namespace corvane::leaderboard
