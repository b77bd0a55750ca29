// The company's own operating system, in production or finished. All zero until one is started.
#pragma once

#include "Data/Properties/OpSystemProperties.h"
#include "Engine/JsonFwd.h"

#include <string>

namespace corvane::logic {

struct OSProduct {
    void Describe(json::Fields& fields);

    std::string osName;
    float productionOutlay = 0;
    int buildDays = 0;
    int passedDays = 0;
    float accruedDesignPoints = 0;
    float accruedTechnologyPoints = 0;
    float designPoints = 0;
    float technologyPoints = 0;
    /// Saved as twenty keys of this record.
    data::OpSystemProperties<int> features;
    int indexInReleasedProduct = 0;
    /// What the system adds to a device that runs it.
    float savedTechnologyPoints = 0;
};

} // namespace corvane::logic
