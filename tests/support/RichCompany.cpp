/*
 * Builds a profile directly, without playing the years that would lead to it. Generate fills one
 * new company step by step: figures and staff first, then phones, the five other families and the
 * papers, and on request the work in progress. Each device is designed from the levels unlocked
 * just before, then dated and given sales that follow from its ranking. The steps draw from the
 * shared Rng(), so adding, dropping or moving a draw changes the whole company that a seed gives.
 */
#include "support/RichCompany.h"

#include "Data/CorvaneData.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"
#include "Logic/Dynamic/NewCompany.h"
#include "Logic/Dynamic/Products/FamilyUpkeep.h"

#include <cmath>

namespace corvane::test {

using namespace corvane::logic;

namespace {

// Phones and the five families of AddFamilies. ShareOf divides by this number, so it has to grow
// with each family added there.
constexpr int FamilyCount = 6;
// 280 days make 40 weeks of sales, and a device still on sale has 140 days or 20 weeks left. A
// multiple of 14 keeps both in whole weeks.
constexpr int SalesDays = 280;
constexpr int SalesWeeks = SalesDays / 7;
/// The workshop offers a borderless screen in fewer heights.
constexpr int BorderlessScreenHeights = 7;

template <class Device>
using Released = std::vector<std::shared_ptr<Device>>;

class Generator {
public:
    explicit Generator(const RichCompanyOptions& options) : options_(options) {}

    // AddSmartphones runs before AddFamilies because the shares count the families added so far.
    // AddWork comes last: it designs from the unlocked levels, accepts the first contract of
    // AddPapers and sends a hired worker on vacation.
    std::shared_ptr<Profile> Generate() {
        SetUpCompany();
        HireStaff();
        AddSmartphones();
        AddFamilies();
        AddPapers();
        if (options_.busy)
            AddWork();
        return profile_;
    }

private:
    void SetUpCompany() {
        company_.SetCurrentYear(options_.year);
        company_.SetCurrentMonth(6);
        company_.moneyPoints = 48'250'000'000;
        company_.followersPoints = 2'400'000;
        company_.enhancePoints = 36'500;
        company_.enhancePointForAllGame = 190'000;
        company_.isLearningMode = true;
        company_.lastOSPrototype = {.osName = "Halo OS", .savedTechnologyPoints = 21.5f};
    }

    void HireStaff() {
        Team& team = company_.team;
        // Every round asks for new candidates and hires the first, until the count is reached;
        // with 0 workers nobody is hired.
        while (team.WorkersCount() < options_.workers) {
            team.GetCandidates(0, 0.5f);
            team.HireWorker(0);
        }
        // Hiring used up the earlier list, so the company gets a fresh one to go with the flag
        // below.
        team.GetCandidates(0, 0.5f);
        company_.hrCandidatesGenerated = true;
        // The founder needs a seat as well but is not in WorkersCount: 62 workers look for an
        // office for 63.
        MoveToOfficeFor(team.WorkersCount() + 1);
    }

    void MoveToOfficeFor(int people) {
        Offices& offices = company_.office;
        // Level counts from 1 and the list from 0, so the old Level is the index of the next
        // office: from level 1 the move sets selectedIndex to 1 and Level to 2. The search ends at
        // the last office even if it is too small.
        while (offices.Level < int(offices.OfficesList.size()) &&
               offices.OfficesList[offices.Level - 1].CountOfWorkers < people)
            offices.selectedIndex = offices.Level++;
        for (Office& office : offices.OfficesList) {
            office.Paid = office.Level <= offices.Level;
            office.Selected = office.Level == offices.Level;
        }
    }

    template <class Levels>
    void Unlock(Levels& opened, const Levels& maxValue) const {
        for (const data::Parameter& p : Levels::Parameters()) {
            // A toggle is opened by chance, while other levels take their share rounded up: with
            // 0.6 unlocked, a maximum of 4 gives 2.4 and so 3.
            const int earned = p.IsToggle() ? Rng().Value() <= options_.unlocked
                                            : CeilToInt(float(maxValue[p]) * options_.unlocked);
            // Never takes away a level that the new company already starts with.
            opened[p] = std::max(opened[p], earned);
        }
    }

    // Takes the opened levels by value and overwrites the copy with a design. Range leaves out its
    // upper end, so 3 opened options give 0, 1 or 2. A toggle gets one more, or an opened one
    // could never be chosen; a closed one stays 0.
    template <class Levels>
    static Levels Choose(Levels levels) {
        for (const data::Parameter& p : Levels::Parameters())
            levels[p] = Rng().Range(0, levels[p] + (p.IsToggle() ? 1 : 0));
        return levels;
    }

    /// How many of all go to the family that is being added.
    int ShareOf(int all) const { return (all + FamilyCount - 1 - familiesAdded_) / FamilyCount; }

    /// Release dates run evenly from 2011 to the company's year.
    void Release(ProductBase& device, const std::string& series, int index, int count) const {
        device.productName = series + ' ' + std::to_string(index + 1);
        device.indexInReleasedProduct = index;
        device.releaseDay = Rng().Range(1, 8);
        // At most month 5, before the month 6 that SetUpCompany sets, so a device released in the
        // company's own year does not lie in the future.
        device.releaseMonth = Rng().Range(1, 6);
        // The last device falls in the company's year: for 2022 and three devices the years are
        // 2014, 2018 and 2022.
        device.releaseYear = 2011 + (options_.year - 2011) * (index + 1) / count;
        device.ranking = float(Rng().Range(45, 101)) / 10;
        device.daysSales = SalesDays;
        // Devices are added from oldest to newest, so this picks the last ones of the family. With
        // three devices and a share of one on sale, only index 2 has days left.
        device.daysRemainSales = count - index <= ShareOf(options_.onSale) ? SalesDays / 2 : 0;
        // Has to come last, since it reads the ranking and the remaining days.
        Sell(device);
    }

    static void Sell(ProductBase& device) {
        device.buildDays = Rng().Range(60, 200);
        device.ExtraCharge(Rng().Range(0.05f, 0.4f));
        device.NumberOfCopies(Rng().Value(), 3'000'000'000);
        device.SellingPrice();
        // Rankings run from 4.5 to 10, so a finished device has sold 45 to 100 percent of its
        // copies and one on sale 27 to 60. A ranking of 8 gives 80 or 48. A factor above 10 could
        // sell more copies than were made.
        device.soldPercent = device.ranking * (device.daysRemainSales > 0 ? 6 : 10);
        device.soldCopies = ToInt(double(device.numberOfCopies) * device.soldPercent / 100);
        device.copiesRemain = device.numberOfCopies - device.soldCopies;
        device.incomeCurrent = float(device.soldCopies) * device.IncomeForDevice();
        device.earnedMoney = ToLong(device.incomeCurrent);
        device.newFollowers = float(device.soldCopies) / 40;
        device.accruedDesignPoints = device.designPoints;
        device.accruedTechnologyPoints = device.technologyPoints;
    }

    /// A rise and a long fall.
    static std::vector<int> WeeklySales(const ProductBase& device) {
        std::vector<int> weeks;
        // The curve peaks in week 7 at about 5.3 percent of the copies sold. Dividing by 49,
        // roughly the sum of week * exp(-week / 7) over all weeks, makes the 40 weeks of a
        // finished device add up to about 98 percent of them. A device on sale gets only its first
        // 20 weeks.
        for (int week = 1; week <= SalesWeeks - device.daysRemainSales / 7; ++week)
            weeks.push_back(ToInt(device.soldCopies * week * std::exp(-week / 7.0) / 49));
        return weeks;
    }

    /// A phone has one colour for its case and one for its box.
    static void KeepOneColor(data::SmartphoneProperties<int>& levels, std::string_view prefix) {
        // The loop clears every chosen colour with this prefix and remembers where it was, then
        // one of them is set again at random. If none was chosen, black is set, so exactly one
        // remains in either case. Parameters with other prefixes are left alone.
        std::vector<int*> chosen;
        for (const data::Parameter& p : levels.Parameters())
            if (p.name.starts_with(prefix) && std::exchange(levels[p], 0))
                chosen.push_back(&levels[p]);
        if (chosen.empty())
            levels[std::string(prefix) + "Black"] = 1;
        else
            *chosen[Rng().Range(0, int(chosen.size()))] = 1;
    }

    std::shared_ptr<SmartphoneProduct> DesignPhone() const {
        auto phone = std::make_shared<SmartphoneProduct>();
        phone->properties = Choose(products_.smartphonePropertiesOpened);
        if (phone->properties.layoutScreenIslands)
            phone->properties.layoutScreenHeight %= BorderlessScreenHeights;
        KeepOneColor(phone->properties, "designColor");
        KeepOneColor(phone->properties, "packageColor");
        // Called once the screen height and the colours are settled, so that it works on the final
        // design.
        phone->DefaultSmartphoneProduction();
        return phone;
    }

    void AddSmartphones() {
        // Phones also keep a switch for each option of a choice. A choice opened to level 3 gets
        // options 0, 1 and 2 switched on, the same ones that Choose can draw.
        Unlock(products_.smartphonePropertiesOpened, data_.smartphoneImprove.maxValue);
        for (const data::Parameter& p : products_.smartphonePropertiesOpened.Parameters())
            for (int option = 0; p.IsChoice() && option < products_.smartphonePropertiesOpened[p]; ++option)
                products_.SwitchOpened(p.name, option) = true;
        // No family has been counted yet, so phones take the largest share: 4 of 20 devices.
        const int count = ShareOf(options_.devices);
        for (int index = 0; index < count; ++index) {
            SmartphoneProduct& phone = *products_.releasedSmartphones.emplace_back(DesignPhone());
            Release(phone, "Halo", index, count);
            if (phone.daysRemainSales > 0)
                PutOnSale(phone);
        }
    }

    void PutOnSale(const SmartphoneProduct& phone) {
        company_.isSale = true;
        // The snapshot is taken after Release, so it holds the sales figures too. Each phone on
        // sale adds one prototype and one sales record, and the record points back to the phone by
        // its index.
        company_.AddSmartphonePrototypeStruct(phone.Snapshot());
        company_.productSalesProperties.push_back({WeeklySales(phone), phone.productName, phone.incomeCurrent,
                                                   float(phone.soldCopies), ToInt(phone.soldPercent),
                                                   phone.indexInReleasedProduct});
    }

    template <class Device, class Levels>
    static std::shared_ptr<Device> Design(const Levels& opened) {
        auto device = std::make_shared<Device>();
        device->properties = Choose(opened);
        device->DefaultProduction();
        // DefaultProduction has to run first, as these copy the points it leaves in the device.
        device->configurationDesignPoints = device->designPoints;
        device->configurationTechnologyPoints = device->technologyPoints;
        return device;
    }

    static void RecordHistory(const ProductBase& device, ProductHistory& history) {
        // Production counts as over in both phases: all build days have passed and the whole
        // outlay is paid.
        history.phase = device.daysRemainSales > 0 ? ProductPhase::Sales : ProductPhase::Complete;
        history.productionDaysPassed = device.buildDays;
        history.productionPaid = ToLong(device.productionOutlay);
        history.salesRevenue = device.earnedMoney;
        history.weeklySales = WeeklySales(device);
        history.releaseInfoShown = true;
    }

    template <class Family, class Device, class Levels>
    void AddFamily(const std::string& series, Released<Device>& released,
                   std::shared_ptr<Device>& inProduction, Levels& opened, const Levels& maxValue) {
        FamilyUpkeep<Family>::EnsureProfile(company_);
        Unlock(opened, maxValue);
        // Raised before the share is taken, because phones already used the count of 0.
        ++familiesAdded_;
        const int count = ShareOf(options_.devices);
        for (int index = 0; index < count; ++index) {
            Device& device = *released.emplace_back(Design<Device>(opened));
            Release(device, series, index, count);
            // The device is its own history: these families keep the record in the product, where
            // phones use the company's sales lists.
            RecordHistory(device, device);
        }
        if (options_.busy) {
            inProduction = Design<Device>(opened);
            inProduction->productName = series + " Next";
            inProduction->phase = ProductPhase::Production;
            // Gives it a price and a number of copies; without Release it has no release date or
            // history yet.
            Sell(*inProduction);
        }
    }

    void AddFamilies() {
        Products& p = products_;
        AddFamily<HeadphonesFamily>("Echo", p.releasedHeadphones, p.headphonesInProduction,
                                    p.headphonesPropertiesOpened, data_.headphonesImprove.maxValue);
        AddFamily<LaptopFamily>("Slate", p.releasedLaptops, p.laptopInProduction, p.laptopPropertiesOpened,
                                data_.laptopImprove.maxValue);
        AddFamily<SmartWatchFamily>("Pulse", p.releasedSmartWatches, p.smartWatchInProduction,
                                    p.smartWatchPropertiesOpened, data_.smartWatchImprove.maxValue);
        AddFamily<TelevisionFamily>("Horizon", p.releasedTelevisions, p.televisionInProduction,
                                    p.televisionPropertiesOpened, data_.televisionImprove.maxValue);
        AddFamily<VRFamily>("Mirage", p.releasedVRs, p.vrInProduction, p.vrPropertiesOpened,
                            data_.vrImprove.maxValue);
    }

    void AddPapers() {
        const std::string news = data::DataCSVReader::contentEventsWithoutInfluencePath;
        company_.notifications.AddNotification({"News", news, 1, std::nullopt, "News", 3, 4, options_.year});
        // No two contracts are alike: row 1 gets 250'000 and 90'000, row 9 gets 2'250'000 and
        // 810'000. A text that cannot be read is left empty.
        for (int row = 1; row <= 9; ++row) {
            const auto text = data_.csvReader->GetValueFromCsv(data::DataCSVReader::contractsPath, 0, row);
            company_.contracts.contracts.push_back({0, 0, 0, 20.0f + row, 30.0f - row, text.value_or(""),
                                                    250'000 * row, 10 * row, 90'000 * row, 30.0f + row});
        }
    }

    void AddWork() {
        // The phone in production is stored with the company as a prototype, where the other
        // families have a product of their own for it.
        company_.SaveProductionPrototype(90, 30, 12, *DesignPhone());
        products_.laptopDraft = Design<LaptopProduct>(products_.laptopPropertiesOpened);
        products_.vrDraft = Design<VRProduct>(products_.vrPropertiesOpened);
        company_.team.teamIsBusy = company_.contracts.contracts[0].IsAccept = true;
        if (options_.workers > 0)
            company_.team.WorkerOnVacation(0);
        company_.finance = {
            {56, 336, 0.12f, 9'000'000'000, 7'500'000'000, 840'000'000, 0, "Harbour Bank"}, true, 85};
        company_.marketing.ActiveAdvertisements.push_back({4, 3000, 1.5f, {0, 1}});
        company_.marketing.AnalysisPrefabs.push_back({options_.year, "Television", "Printed", "Creative"});
    }

    const RichCompanyOptions options_;
    const data::CorvaneData& data_ = *data::CorvaneData::handler;
    // Members are initialised in the order they are declared, so the profile has to stand before
    // the two references into it.
    const std::shared_ptr<Profile> profile_ = NewCompany(0, "Robin Vale", 3, "Northlight", 4);
    Profile& company_ = *profile_;
    Products& products_ = company_.products;
    // Read by ShareOf, which hands the remainder to the families added first: 20 devices are split
    // 4, 4, 3, 3, 3 and 3.
    int familiesAdded_ = 0;
};

} // namespace

std::shared_ptr<Profile> RichCompany(const RichCompanyOptions& options) {
    return Generator(options).Generate();
}

} // namespace corvane::test
