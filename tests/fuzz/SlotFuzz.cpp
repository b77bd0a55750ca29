// Takes the fuzzer's bytes for the file of a slot. A file that the game will not load must show as an empty
// slot; one that it loads is played for a month, and what the game then saves must load again.
#include "Logic/Savings.h"
#include "support/GameWorld.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace corvane;
using logic::Savings;

namespace {

constexpr int DaysInMonth = 7 * 4;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fault: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::GameWorld world;
    world.files->contents[Savings::FileName(0)] = std::string(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<logic::Profile> company;
    if (Savings::LoadGame(0, company) != 0) {
        world.Tap("main/play");
        Require(world.Shown("saving/slots/0/empty"), "a file that does not load shows as a company");
        return 0;
    }
    world.Continue();
    world.Tap("game/speed/boost");
    world.Days(DaysInMonth);
    if (world.Shown("game"))
        world.LogOut();
    if (world.files->contents.contains(Savings::FileName(0)))
        Require(Savings::LoadGame(0, company) == 0, "the game's own save does not load");
    return 0;
}
