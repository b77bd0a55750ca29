// A company's board of contract offers.
#pragma once

#include "Engine/JsonFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::logic {

struct Contract {
    void Describe(json::Fields& fields);

    int DesignPoints = 0;
    int TechnologyPoints = 0;
    int BugsPoints = 0;
    float MaxDesign = 0;
    float MaxTechnology = 0;
    std::string Text;
    std::int64_t Payment = 0;
    /// Its worth in research points, which is saved but never paid.
    int Enhance = 0;
    int Fine = 0;
    /// In days.
    float Duration = 0;
    /// Taken by the player.
    bool IsAccept = false;
};

struct Contracts {
    void ChangeContracts(const std::vector<Contract>& value) { contracts = value; }
    void ChangePastDays(int days) { PastDays = days; }
    void Describe(json::Fields& fields);

    std::vector<Contract> contracts;
    int PastDays = 0;
};

} // namespace corvane::logic
