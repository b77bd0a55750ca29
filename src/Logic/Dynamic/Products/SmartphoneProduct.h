// A smartphone, which keeps its points and cost in step with its levels, and the snapshot that saves one.
#pragma once

#include "Data/Properties/SmartphoneProperties.h"
#include "Logic/Dynamic/Products/Product.h"

namespace corvane::logic {

/// The saved form of the phone in production or of one on sale.
struct SmartphonePrototypeStruct : ProductFigures {
    void Describe(json::Fields& fields);

    float productionCost = 0;
    /// Only kept for the save's sake.
    int selectedOfficeIndex = 0;
    data::SmartphoneProperties<int> properties;
};

class SmartphoneProduct : public Product<data::SmartphoneProperties<int>> {
public:
    /// Developing an operating system costs this many times what a phone of the same points would.
    static constexpr float OSCostFactor = 100'000;
    /// The name of a phone that was given none, with its number. It is saved, so it is the same in every
    /// language, as the other families' are.
    static constexpr std::string_view DefaultName = "Smartphone #{0}";

    /// Sums cost and points afresh from the levels.
    void DefaultSmartphoneProduction();
    /// Prices the design from its points.
    void RecalculateProductionCost();

    /// The setter of all 108 parameters: moves the points by the difference to the old level and reprices.
    /// An unknown name or level throws `std::out_of_range` and changes nothing.
    void SetParameter(const data::Parameter& parameter, int value);
    void SetParameter(std::string_view name, int value) {
        SetParameter(properties.Parameters()[name], value);
    }

    SmartphonePrototypeStruct Snapshot() const;
    /// Takes every value of a snapshot. A cost listener hears of the new cost.
    void Restore(const SmartphonePrototypeStruct& snapshot);

    /// True while the own system's workshop is open, which works on the smartphone's prototype.
    static inline bool isOSProduct = false;

private:
    void SetOpSystemType(int value);
};

} // namespace corvane::logic
