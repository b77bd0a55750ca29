// Takes a family's design from the workshop through production and its reviews to the end of its sales.
#pragma once

#include "Logic/Dynamic/Products/FamilyUpkeep.h"
#include "Logic/Dynamic/Products/Lifecycle.h"

namespace corvane::logic {

/// All that it changes lives in the company being played. A refusal returns false and changes nothing.
template <class Family>
class FamilyLifecycle : public Lifecycle, public FamilyUpkeep<Family> {
public:
    using Product = typename Family::Product;
    using Lifecycle::Lifecycle;
    using FamilyUpkeep<Family>::TryUpgrade;

    /// For a company just created or loaded. A product in production keeps its team busy.
    void Resume();
    /// Pays for the workshop's prototype and starts to build it. A blank name becomes "Laptop #3".
    bool TryStart(std::string_view name);
    /// Sells and builds, once for each calendar day. True if there was anything to do.
    bool AdvanceDay();
    /// Releases the product that awaits its reviews and frees the team.
    bool StartSales();
    /// Opens the parameter's next level for the company being played.
    bool TryUpgrade(std::string_view name);

private:
    bool MayBuild(Product& prototype) const;
    std::shared_ptr<Product> Plan(const Product& prototype, std::string_view name) const;
    bool SellReleased();
    bool BuildPending();
    Products& Owned() const;
};

using HeadphonesLifecycle = FamilyLifecycle<HeadphonesFamily>;
using SmartWatchLifecycle = FamilyLifecycle<SmartWatchFamily>;
using TelevisionLifecycle = FamilyLifecycle<TelevisionFamily>;
using LaptopLifecycle = FamilyLifecycle<LaptopFamily>;
using VRLifecycle = FamilyLifecycle<VRFamily>;

} // namespace corvane::logic
