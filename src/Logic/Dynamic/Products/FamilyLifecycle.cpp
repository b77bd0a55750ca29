/*
 * Carries one family's product from the workshop prototype to the released list of the company
 * being played. TryStart has MayBuild recompute and judge the prototype, stores the product that
 * Plan makes and pays for it. AdvanceDay sells released products and builds the pending one, and
 * StartSales releases it once its phase is AwaitingReviews. The families share the company's
 * teamIsBusy flag, which TryStart and Resume set and StartSales clears.
 */
#include "Logic/Dynamic/Products/FamilyLifecycle.h"

#include "Engine/Numbers.h"
#include "Engine/Strings.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Dynamic/Products/OwnOperatingSystem.h"
#include "Services/LocalizationManager.h"

#include <cmath>

namespace corvane::logic {

namespace {

bool IsValidBatch(const ProductBase& batch) {
    // A NaN cost fails the first comparison and an infinite one the second, so neither reaches the
    // price check in MayBuild.
    return batch.ProductionCost() > 0 && std::isfinite(batch.ProductionCost()) &&
           batch.numberOfCopies >= ProductBase::MinNumberOfCopies &&
           batch.extraCharge >= ProductBase::MinExtraCharge &&
           batch.extraCharge <= ProductBase::MaxExtraCharge;
}

/// Rounded up. Headphones are charged the single-precision sum that their screen shows.
template <class Family>
std::int64_t Outlay(const ProductBase& batch) {
    if constexpr (std::is_same_v<Family, HeadphonesFamily>)
        return ToLong(std::ceil(batch.productionOutlay));
    else
        return ToLong(std::ceil(double(batch.ProductionCost()) * batch.numberOfCopies));
}

template <class Family>
bool IsUnlocked(const typename Family::Product& design, const Products& products) {
    // Decided at compile time, because families without a palette have no ColorsOpened to name.
    if constexpr (Painted<Family>)
        if (!(products.*Family::ColorsOpened).Allows(design.colors))
            return false;
    return Family::Parameters::IsSelectable(design.properties, products.*Family::Opened);
}

} // namespace

template <class Family>
void FamilyLifecycle<Family>::Resume() {
    if (const auto& profile = logic_.currentProfile) {
        this->EnsureProfile(*profile);
        // Only sets the flag. Clearing it when this family is idle would free a team that another
        // family keeps busy.
        if (Owned().*Family::InProduction)
            profile->team.teamIsBusy = true;
    }
    Changed();
}

template <class Family>
bool FamilyLifecycle<Family>::TryStart(std::string_view name) {
    Product& prototype = logic_.workshop.*Family::Prototype;
    if (!MayBuild(prototype))
        return false;
    // Stored before payment, and the price is read back from the product, so the sum charged is
    // the sum recorded as paid.
    const auto product = Owned().*Family::InProduction = Plan(prototype, name);
    logic_.currentProfile->team.teamIsBusy = true;
    logic_.PayMoney(product->productionPaid);
    Changed();
    return true;
}

/// Recomputes the prototype, so that it is judged and priced by today's tables and own OS.
template <class Family>
bool FamilyLifecycle<Family>::MayBuild(Product& prototype) const {
    if (!IsTeamFree() || (prototype.ownOS && !OwnOperatingSystem::IsAvailable(logic_.currentProfile.get())))
        return false;
    // Must precede the checks below, which read the levels and the cost that it refreshes. A price
    // equal to the money at hand still passes.
    prototype.DefaultProduction();
    return IsUnlocked<Family>(prototype, Owned()) && IsValidBatch(prototype) &&
           Outlay<Family>(prototype) <= logic_.MoneyPoints();
}

template <class Family>
auto FamilyLifecycle<Family>::Plan(const Product& prototype, std::string_view name) const
    -> std::shared_ptr<Product> {
    const int year = logic_.currentProfile->CurrentYear();
    const ProductionPlan plan =
        logic_.workshop.PlanProduction(prototype.designPoints + prototype.technologyPoints, year);
    // Counts released products only, so the first default name ends in 1.
    const std::string number = std::to_string((Owned().*Family::Released).size() + 1);
    auto product = std::make_shared<Product>();
    product->CopyDesign(prototype);
    product->phase = ProductPhase::Production;
    // Trimming only decides whether the name is blank; a name that is given keeps its outer
    // spaces.
    product->productName = Trim(name).empty() ? FillPlaceholders(Family::DefaultName, {number}) : name;
    product->productionPaid = Outlay<Family>(prototype);
    // The design's own points are kept apart from the planned ones that fill designPoints and
    // technologyPoints below.
    product->configurationDesignPoints = prototype.designPoints;
    product->configurationTechnologyPoints = prototype.technologyPoints;
    product->buildDays = plan.buildDays;
    product->designPoints = plan.designPoints;
    product->technologyPoints = plan.technologyPoints;
    product->bugs = plan.bugs;
    product->ranking = Family::Rating(prototype, year, plan.reviewBonus);
    // Not in the released list yet; StartSales gives the real index.
    product->indexInReleasedProduct = -1;
    // CopyDesign leaves the cost out, so it is carried over here.
    product->SetProductionCost(prototype.ProductionCost());
    return product;
}

template <class Family>
bool FamilyLifecycle<Family>::AdvanceDay() {
    // The exchange records today even if nothing turns out to need work, so a second call on the
    // same day stops here.
    if (!logic_.currentProfile || std::exchange(Owned().*Family::LastProcessedDay, Today()) == Today())
        return false;
    // Kept in a variable so that BuildPending runs whether or not anything was sold.
    const bool sold = SellReleased();
    if (!BuildPending() && !sold)
        return false;
    Changed();
    return true;
}

template <class Family>
bool FamilyLifecycle<Family>::SellReleased() {
    bool any = false;
    for (const auto& product : Owned().*Family::Released) {
        if (product->phase != ProductPhase::Sales)
            continue;
        SellForDay(*product, *product, Family::Parameters::PremiumSalesBoost(product->properties));
        any = true;
    }
    return any;
}

template <class Family>
bool FamilyLifecycle<Family>::BuildPending() {
    const auto product = Owned().*Family::InProduction;
    if (!product || product->phase != ProductPhase::Production)
        return false;
    BuildForDay(*product, *product);
    return true;
}

template <class Family>
bool FamilyLifecycle<Family>::StartSales() {
    const auto product = logic_.currentProfile ? Owned().*Family::InProduction : nullptr;
    if (!product || product->phase != ProductPhase::AwaitingReviews)
        return false;
    Products& products = Owned();
    PutOnSale(*product, *product);
    // Taken before the append, so it equals the product's own position: with two released, the
    // third gets index 2.
    product->indexInReleasedProduct = int((products.*Family::Released).size());
    (products.*Family::Released).push_back(product);
    (products.*Family::InProduction).reset();
    if constexpr (Family::HasDraft)
        (products.*Family::Draft).reset();
    // Follows the append so that the new product counts. The tenth release is the first that can
    // lift the average from 0.
    if constexpr (Family::HasPerformance)
        products.*Family::AverageRating = ReleasedAverage<Family>(products);
    logic_.currentProfile->team.teamIsBusy = false;
    Changed();
    return true;
}

template <class Family>
bool FamilyLifecycle<Family>::TryUpgrade(std::string_view name) {
    // Handed to the inherited overload, which takes the company and this callback; the price in
    // money and research is charged to the company being played.
    const auto pay = [this](std::int64_t money, float research) {
        logic_.PayMoney(money);
        logic_.SetEnhancePoints(logic_.EnhancePoints() - research);
    };
    if (!logic_.currentProfile || !TryUpgrade(*logic_.currentProfile, name, pay))
        return false;
    Changed();
    return true;
}

template <class Family>
Products& FamilyLifecycle<Family>::Owned() const {
    // Needs a current company, which Resume, AdvanceDay and StartSales establish before they get
    // here.
    return logic_.currentProfile->products;
}

// The members are defined in this source file, so a further family needs its own line here to
// link.
template class FamilyLifecycle<HeadphonesFamily>;
template class FamilyLifecycle<SmartWatchFamily>;
template class FamilyLifecycle<TelevisionFamily>;
template class FamilyLifecycle<LaptopFamily>;
template class FamilyLifecycle<VRFamily>;

} // namespace corvane::logic
