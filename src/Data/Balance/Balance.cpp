/*
 * Fills a `Balance` from its JSON files while it is being constructed. For a product family,
 * `ReadFile` loads the text and `ReadFamily` passes each member of the root to `ReadRow` as the
 * row of one parameter, then has the family validated. The HR file goes straight into `hr` and has
 * its own check. A failed parse or check leaves the constructor as a `ContentError`, so a finished
 * `Balance` has passed them all.
 */
#include "Data/Balance/Balance.h"

#include "Engine/IResources.h"
#include "Engine/Json.h"

namespace corvane::data {

namespace {

// Three times the sum of both points at each level: design 2 and technology 5 cost 21. The shorter
// list sets the length, so lists of 4 and 3 give 3 costs.
std::vector<float> BaseCosts(const std::vector<float>& design, const std::vector<float>& technology) {
    std::vector<float> costs;
    for (std::size_t level = 0; level < std::min(design.size(), technology.size()); ++level)
        costs.push_back(3 * (design[level] + technology[level]));
    return costs;
}

// One `parameter` picks the same property in every table, which lets this serve all families.
template <template <class> class Record>
void ReadRow(json::Value row, const Parameter& parameter, LevelTables<Record>& levels,
             ImproveTables<Record>& improve) {
    json::Fields fields;
    fields.Required("labels", levels.textValues[parameter]);
    fields.Required("design", levels.designPoints[parameter]);
    fields.Required("technology", levels.technologyPoints[parameter]);
    fields.Required("opened", levels.opened[parameter]);
    fields.Required("money", improve.moneyCosts[parameter]);
    fields.Required("research", improve.enhanceCosts[parameter]);
    // The lists are filled only here, so the values derived from them have to come after.
    fields.ReadFrom(row);
    levels.baseCosts[parameter] =
        BaseCosts(levels.designPoints[parameter], levels.technologyPoints[parameter]);
    // A toggle has a single step; any other parameter goes as high as it has labels, so 5 labels
    // give 5.
    improve.maxValue[parameter] = parameter.IsToggle() ? 1 : int(levels.textValues[parameter].size());
}

/// Hands a file's top-level value to `read`. Any failure names the file.
void ReadFile(const std::string& name, const std::function<void(json::Value)>& read) {
    const std::string path = "balance/" + name + ".json";
    // Stays outside the `try`, so an error from loading is passed on as it is.
    const std::string text = Resources().Require(path);
    try {
        read(json::Document(text).Root());
    } catch (const std::exception& error) {
        throw ContentError(path, error.what());
    }
}

// Without a `colors` list, a member of that name is treated as a parameter like the rest.
template <template <class> class Record>
void ReadFamily(const Balance& balance, Family family, const std::string& name, LevelTables<Record>& levels,
                ImproveTables<Record>& improve, PriceLists* colors = nullptr) {
    const auto read = [&](std::string_view key, json::Value row) {
        if (colors && key == "colors")
            json::Read(row, *colors);
        else
            ReadRow(row, Record<int>::Parameters()[key], levels, improve);
    };
    // Validating inside the callback puts the file's path on its errors too. `levels` and
    // `improve` belong to `balance`, so the check sees what was just read, while families further
    // down the constructor are still unread.
    ReadFile(name, [&](json::Value root) {
        root.ForEachMember(read);
        balance.Validate(family);
    });
}

} // namespace

Balance::Balance() {
    ReadFamily(*this, Family::Smartphone, "smartphone", smartphone, smartphoneImprove);
    ReadFamily(*this, Family::Headphones, "headphones", headphones, headphonesImprove);
    ReadFamily(*this, Family::Laptop, "laptop", laptop, laptopImprove);
    ReadFamily(*this, Family::SmartWatch, "smartwatch", smartWatch, smartWatchImprove, &smartWatchColors);
    ReadFamily(*this, Family::Television, "television", television, televisionImprove, &televisionColors);
    ReadFamily(*this, Family::VR, "vr", vr, vrImprove);
    // The operating system values come from the smartphone tables, so that file has to be read
    // before.
    smartphoneImprove.osMoneyCosts = smartphoneImprove.moneyCosts.opSystemProperties;
    smartphoneImprove.osEnhanceCosts = smartphoneImprove.enhanceCosts.opSystemProperties;
    smartphoneImprove.osMaxValue = smartphoneImprove.maxValue.opSystemProperties;
    ReadFile("hr", [this](json::Value root) {
        json::Read(root, hr);
        ValidateHr();
    });
}

Balance::~Balance() = default;

} // namespace corvane::data
