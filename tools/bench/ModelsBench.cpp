// A tap in the workshop redraws the phone at once. Aim at 2 ms from the change to the view's vertex buffers.
#include "Engine/Scene3D/DrawList.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"
#include "support/TestWorld.h"

#include <benchmark/benchmark.h>

namespace corvane {
namespace {

using Phone = ui::ModelSmartphoneProperties;

/// Switches between two levels on the most intricate phone, and packs every part as if all had changed.
void PhoneChange(benchmark::State& state, void (*change)(Phone&, int)) {
    test::TestWorld world;
    auto& phone = world.Scene().Add<Phone>("phone");
    phone.ChangePrimaryCamera(5, 5, 1, 1);
    phone.ChangeFrontCamera(3, 1);
    phone.ChangeDecorationStrokes(3);
    int level = 0;
    for (auto _ : state) {
        change(phone, level ^= 1);
        for (const Drawn& drawn : DrawList(phone, Drawing::Live))
            benchmark::DoNotOptimize(drawn.mesh->Slot(drawn.slot));
    }
}

/// Every device card has a model, though few are ever drawn.
void PhoneCreation(benchmark::State& state) {
    test::TestWorld world;
    for (auto _ : state) {
        world.Scene().Add<Phone>("phone").Destroy();
        world.Frame();
    }
}

BENCHMARK_CAPTURE(PhoneChange, width, [](Phone& phone, int level) {
    phone.ChangeCaseWidth(level);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PhoneChange, camera, [](Phone& phone, int level) {
    phone.ChangePrimaryCamera(4 + level, 5, 1, 1);
})->Unit(benchmark::kMillisecond);
BENCHMARK(PhoneCreation)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace corvane
