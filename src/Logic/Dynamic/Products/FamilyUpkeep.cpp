/*
 * Brings a family's saved state into line with the current tables and carries out purchases of
 * levels and colours. The family type supplies member pointers, so one set of templates serves
 * five differently named groups of fields in Products. EnsureProfile first migrates, then clamps
 * the opened levels, then fits the products. That order matters, because a migration may write
 * levels that the tables do not allow. The two purchase methods make their checks first, then open
 * the item, and call the payment last.
 */
#include "Logic/Dynamic/Products/FamilyUpkeep.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Logic/Dynamic/Profile.h"

#include <algorithm>
#include <cmath>

namespace corvane::logic {

namespace {

// Compared with the number in the save. Raising it runs the whole headphones migration again,
// which overwrites the energy efficiency of the existing designs.
constexpr int HeadphonesBalanceVersion = 2;

struct Price {
    // One index serves both lists. An index beyond either list throws `std::out_of_range`, and so
    // does a negative one, which turns into a huge unsigned number.
    Price(const std::vector<float>& moneyCosts, const std::vector<float>& enhanceCosts, int index)
        : money(ToLong(moneyCosts.at(std::size_t(index)))), research(enhanceCosts.at(std::size_t(index))) {}

    // Having exactly the price is enough, but both currencies must cover it.
    bool IsAffordable(const Profile& profile) const {
        return profile.moneyPoints >= money && profile.enhancePoints >= research;
    }

    std::int64_t money;
    float research;
};

/// The released products, the one in production and the draft.
template <class Family, class Visit>
void ForEachProduct(Products& products, Visit visit) {
    // Released entries must not be null. The product in production and the draft may be, and are
    // then skipped.
    for (const auto& product : products.*Family::Released)
        visit(*product);
    if (const auto& product = products.*Family::InProduction)
        visit(*product);
    // Decided at compile time, so a family without a draft needs no Draft member.
    if constexpr (Family::HasDraft)
        if (const auto& draft = products.*Family::Draft)
            visit(*draft);
}

// The fallback for families with nothing to migrate. Overload resolution prefers the plain
// functions below for headphones and VR.
void Migrate(auto /*family*/, Products&) {}

/// Energy efficiency used to follow the battery's capacity.
void Migrate(HeadphonesFamily, Products& products) {
    // Stores the new version and tests the old one in a single step, so a second call changes
    // nothing.
    if (std::exchange(products.headphonesBalanceVersion, HeadphonesBalanceVersion) >=
        HeadphonesBalanceVersion)
        return;
    auto& opened = products.headphonesPropertiesOpened;
    // A level of energy efficiency that is already open is kept; only 0 takes over the battery's
    // level.
    if (opened.energyEfficiency == 0)
        opened.energyEfficiency = opened.batteryCapacity;
    ForEachProduct<HeadphonesFamily>(products, [](HeadphonesProduct& product) {
        product.properties.energyEfficiency = product.properties.batteryCapacity;
    });
}

/// Form factors used to be free, so a company keeps those that it has already used.
void Migrate(VRFamily, Products& products) {
    // Any opened level marks the migration as done. It is therefore set to 1 below even for a
    // company without VR products.
    int& opened = products.vrPropertiesOpened.bodyType;
    if (opened > 0)
        return;
    opened = 1;
    ForEachProduct<VRFamily>(products, [&opened](const VRProduct& product) {
        // Level n needs n + 1 opened, so a product with body type 2 raises the count to 3. Numbers
        // above the last form factor are ignored.
        if (product.properties.bodyType <= int(data::VRFormFactor::PremiumMR))
            opened = std::max(opened, product.properties.bodyType + 1);
    });
}

// The wireless flag follows from the opened cable level. Writing a level without this function
// leaves the flag stale until the next EnsureProfile.
template <class Family>
void SetOpened(Products& products, const data::Parameter& parameter, int level) {
    (products.*Family::Opened)[parameter] = level;
    if constexpr (std::is_same_v<Family, HeadphonesFamily>)
        products.headphonesWirelessOpened = products.headphonesPropertiesOpened.designCable > 0;
}

template <class Family>
void ClampOpened(Products& products) {
    using Parameters = typename Family::Parameters;
    // The lower bound is what the tables open from the start, so a company also gains levels that
    // the tables now give for free.
    for (const data::Parameter& p : Parameters::Names())
        SetOpened<Family>(products, p,
                          Clamp((products.*Family::Opened)[p], Parameters::Tables().opened[p],
                                Parameters::Improve().maxValue[p]));
}

// Rebuilds the history from the older fields. The phase changes here, so later loads leave the
// figures alone.
void CompleteIfLegacy(const ProductBase& product, ProductHistory& history) {
    if (history.phase != ProductPhase::Legacy)
        return;
    history.phase = ProductPhase::Complete;
    history.productionPaid = ToLong(std::ceil(product.productionOutlay));
    history.salesRevenue = product.earnedMoney;
}

} // namespace

template <class Family>
void FamilyUpkeep<Family>::EnsureProfile(Profile& profile) {
    Products& products = profile.products;
    Migrate(Family(), products);
    ClampOpened<Family>(products);
    ForEachProduct<Family>(products, [](auto& product) { product.FitToTables(); });
    for (int position = 0; const auto& product : products.*Family::Released) {
        product->indexInReleasedProduct = position++;
        CompleteIfLegacy(*product, *product);
    }
    // In any other phase it would never finish, and would keep the team busy for good.
    if (const auto& pending = products.*Family::InProduction;
        pending && pending->phase != ProductPhase::AwaitingReviews)
        pending->phase = ProductPhase::Production;
    if constexpr (Family::HasPerformance)
        products.*Family::AverageRating = ReleasedAverage<Family>(products);
}

template <class Family>
bool FamilyUpkeep<Family>::TryUpgrade(Profile& profile, std::string_view name,
                                      const Payment& payForImprovement) {
    const data::Parameter& parameter = Family::Parameters::Names()[name];
    if (!payForImprovement)
        return false;
    const auto& improve = Family::Parameters::Improve();
    const int level = (profile.products.*Family::Opened)[parameter];
    // Must come before the price is looked up, since the opened level is also the index into the
    // price lists. At level 2 the price at index 2 is paid and level 3 opens.
    if (level >= improve.maxValue[parameter])
        return false;
    const Price price(improve.moneyCosts[parameter], improve.enhanceCosts[parameter], level);
    if (!price.IsAffordable(profile))
        return false;
    SetOpened<Family>(profile.products, parameter, level + 1);
    payForImprovement(price.money, price.research);
    return true;
}

template <class Family>
template <Painted Same>
bool FamilyUpkeep<Family>::TryUnlockColor(Profile& profile, typename Same::Palette::Part part, int color,
                                          const Payment& pay) {
    auto& unlocks = profile.products.*Family::ColorsOpened;
    if (!pay || !unlocks.CanUnlock(part, color))
        return false;
    // The colour alone sets the price; the part does not affect it.
    const data::PriceLists& prices = data::CorvaneData::handler->*Family::ColorPrices;
    const Price price(prices.moneyCosts, prices.enhanceCosts, color);
    if (!price.IsAffordable(profile))
        return false;
    unlocks.Open(part, color);
    pay(price.money, price.research);
    return true;
}

// The template bodies are in this source file, so other files can link only to the families listed
// here. A new family needs its own line.
template struct FamilyUpkeep<HeadphonesFamily>;
template struct FamilyUpkeep<SmartWatchFamily>;
template struct FamilyUpkeep<TelevisionFamily>;
template struct FamilyUpkeep<LaptopFamily>;
template struct FamilyUpkeep<VRFamily>;
// Instantiating the struct does not instantiate its member templates, so a family with colours
// needs this second line too.
template bool FamilyUpkeep<SmartWatchFamily>::TryUnlockColor<SmartWatchFamily>(Profile&, data::SmartWatchPart,
                                                                               int, const Payment&);
template bool FamilyUpkeep<TelevisionFamily>::TryUnlockColor<TelevisionFamily>(Profile&, data::TelevisionPart,
                                                                               int, const Payment&);

} // namespace corvane::logic
