// A late company played through the real controller, with no window and with its files in memory.
#include "Engine/Json.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Savings.h"
#include "support/GameWorld.h"
#include "support/RichCompany.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>

namespace corvane {
namespace {

constexpr int DaysInYear = 7 * 4 * 12;

struct LateGame : test::GameWorld {
    LateGame() {
        files->contents[logic::Savings::FileName(0)] = json::ToText(test::RichCompany(test::LateCompany));
    }

    void ContinueAtDoubleSpeed() {
        Continue();
        Tap("game/speed/boost");
    }

    double HeapKilobytes() {
        log = {};
        const struct mallinfo2 heap = ::mallinfo2();
        return double(heap.uordblks + heap.hblkhd) / 1024;
    }
};

double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * std::size_t(percent) / 100);
}

/// Aim at 2 ms at the 99th percentile, and at one save a day. It stops while all 15 devices are still on
/// sale.
void Frames(benchmark::State& state) {
    LateGame game;
    game.ContinueAtDoubleSpeed();
    int days = 0;
    game.Game().logic.gameTime.OnDayEndedEvent.Add(game, [&days](int) { ++days; });
    const int firstSaves = game.Saves();
    std::vector<double> withoutSave;
    std::vector<double> withSave;
    for (auto _ : state) {
        const int saves = game.Saves();
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        (game.Saves() == saves ? withoutSave : withSave).push_back(taken.count());
    }
    if (days == 0)
        return state.SkipWithError("the clock stood still");
    state.counters = {{"p99_ms", Percentile(withoutSave, 99)},
                      {"saving_p99_ms", Percentile(withSave, 99)},
                      {"days", days},
                      {"saves", game.Saves() - firstSaves},
                      {"preference_writes", game.files->writes["preferences.json"]}};
}

/// The C++ share of the half second that continuing may take.
void ContinueCompany(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        game.Continue();
        state.PauseTiming();
        game.LogOut();
        state.ResumeTiming();
    }
}

void LogOut(benchmark::State& state) {
    LateGame game;
    double first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Continue();
        state.ResumeTiming();
        game.LogOut();
        if (first == 0)
            first = game.HeapKilobytes();
    }
    state.counters = {{"heap_kB", first}, {"growth_kB", game.HeapKilobytes() - first}};
}

/// Growth is counted from the end of the first year, by when the last sales have ended.
void Year(benchmark::State& state) {
    LateGame game;
    game.ContinueAtDoubleSpeed();
    game.Days(DaysInYear);
    const double first = game.HeapKilobytes();
    for (auto _ : state)
        game.Days(DaysInYear);
    state.counters = {{"heap_kB", first}, {"growth_kB", game.HeapKilobytes() - first}};
}

BENCHMARK(Frames)->Unit(benchmark::kMillisecond)->Iterations(3500);
BENCHMARK(ContinueCompany)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(LogOut)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(Year)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace corvane
