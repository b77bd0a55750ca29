#include "Data/Balance/Balance.h"

#include "Engine/IResources.h"
#include "Engine/Json.h"

namespace corvane::data {

namespace {

void DescribePrices(json::Fields& fields, std::vector<float>& money, std::vector<float>& research) {
    fields.Required("money", money);
    fields.Required("research", research);
}

void ReadPrices(json::Value source, PriceLists& prices) {
    json::Fields fields;
    DescribePrices(fields, prices.moneyCosts, prices.enhanceCosts);
    fields.ReadFrom(source);
}

std::vector<float> BaseCosts(const std::vector<float>& design, const std::vector<float>& technology) {
    std::vector<float> costs;
    for (std::size_t level = 0; level < std::min(design.size(), technology.size()); ++level)
        costs.push_back(3 * (design[level] + technology[level]));
    return costs;
}

template <template <class> class Record>
void ReadRow(json::Value row, const Parameter& parameter, LevelTables<Record>& levels,
             ImproveTables<Record>& improve) {
    json::Fields fields;
    fields.Required("labels", levels.textValues[parameter]);
    fields.Required("design", levels.designPoints[parameter]);
    fields.Required("technology", levels.technologyPoints[parameter]);
    fields.Required("opened", levels.opened[parameter]);
    DescribePrices(fields, improve.moneyCosts[parameter], improve.enhanceCosts[parameter]);
    fields.ReadFrom(row);
    levels.baseCosts[parameter] =
        BaseCosts(levels.designPoints[parameter], levels.technologyPoints[parameter]);
    improve.maxValue[parameter] = parameter.IsToggle() ? 1 : int(levels.textValues[parameter].size());
}

/// Hands each top-level key of a file to `read`, then calls `validate`. Any failure names the file.
template <class Read, class Validate>
void ReadFile(const std::string& name, Read read, Validate validate) {
    const std::string path = "balance/" + name + ".json";
    const std::optional<std::string> text = Resources().Load(path);
    if (!text)
        return;
    try {
        json::Document(*text).Root().ForEachMember(read);
        validate();
    } catch (const std::exception& error) {
        throw ContentError(path, error.what());
    }
}

template <template <class> class Record>
void ReadFamily(const Balance& balance, Family family, const std::string& name, LevelTables<Record>& levels,
                ImproveTables<Record>& improve, PriceLists* colors = nullptr) {
    const auto read = [&](std::string_view key, json::Value row) {
        if (colors && key == "colors")
            ReadPrices(row, *colors);
        else
            ReadRow(row, Record<int>::Parameters()[key], levels, improve);
    };
    ReadFile(name, read, [&] { balance.Validate(family); });
}

} // namespace

Balance::Balance() {
    ReadFamily(*this, Family::Smartphone, "smartphone", smartphone, smartphoneImprove);
    ReadFamily(*this, Family::Headphones, "headphones", headphones, headphonesImprove);
    ReadFamily(*this, Family::Laptop, "laptop", laptop, laptopImprove);
    ReadFamily(*this, Family::SmartWatch, "smartwatch", smartWatch, smartWatchImprove, &smartWatchColors);
    ReadFamily(*this, Family::Television, "television", television, televisionImprove, &televisionColors);
    ReadFamily(*this, Family::VR, "vr", vr, vrImprove);
    smartphoneImprove.osMoneyCosts = smartphoneImprove.moneyCosts.opSystemProperties;
    smartphoneImprove.osEnhanceCosts = smartphoneImprove.enhanceCosts.opSystemProperties;
    smartphoneImprove.osMaxValue = smartphoneImprove.maxValue.opSystemProperties;
    const auto readHr = [this](std::string_view key, json::Value row) {
        ReadPrices(row, key == "candidateCount"      ? hr.candidateCount
                        : key == "specialistQuality" ? hr.specialistQuality
                                                     : hr.autoRefresh);
    };
    ReadFile("hr", readHr, [] {});
}

Balance::~Balance() = default;

} // namespace corvane::data
