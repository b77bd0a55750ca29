// A slot is rewritten about twice a second in play. With 300 devices, aim at 5 ms to save and 12 ms to load.
#include "Data/CorvaneData.h"
#include "Engine/Json.h"
#include "Logic/Savings.h"
#include "support/DataWorld.h"
#include "support/RichCompany.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace corvane {
namespace {

using logic::Savings;

/// Saves go to a real folder beside the program, since the temporary one may be in memory.
struct CompanyOnDisk : test::DataWorld {
    CompanyOnDisk() {
        runtime->platform.files = std::make_shared<platform::DiskFiles>(folder);
        Savings::SaveGame(0, *company);
    }
    ~CompanyOnDisk() { std::filesystem::remove_all(folder); }

    const std::string folder = platform::ShareFolder() + "/bench-" + std::to_string(::getpid());
    std::shared_ptr<logic::Profile> company = test::RichCompany(test::LateCompany);
};

template <class Step>
void Measure(benchmark::State& state, Step step) {
    CompanyOnDisk world;
    for (auto _ : state)
        if (!step(world.company))
            state.SkipWithError("the slot failed");
    state.counters["bytes"] = double(json::ToText(world.company).size());
}

void SaveToText(benchmark::State& state) {
    Measure(state, [](auto& company) { return !json::ToText(company).empty(); });
}

/// Each save has something new, or it would find the same text in the slot and leave the file alone.
void SaveToDisk(benchmark::State& state) {
    Measure(state, [](auto& company) {
        ++company->moneyPoints;
        return Savings::SaveGame(0, *company) == 0;
    });
}

void SaveUnchanged(benchmark::State& state) {
    Measure(state, [](auto& company) { return Savings::SaveGame(0, *company) == 0; });
}

void LoadFromDisk(benchmark::State& state) {
    Measure(state, [](auto& company) { return Savings::LoadGame(0, company) == 0; });
}

void LoadBalanceTables(benchmark::State& state) {
    const test::TestWorld world;
    for (auto _ : state)
        data::Balance();
}

BENCHMARK(SaveToText)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadBalanceTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane
