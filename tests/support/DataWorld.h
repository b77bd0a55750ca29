// A test world with the game's real static data loaded, as products, workers and saves need.
#pragma once

#include "Data/CorvaneData.h"
#include "support/TestWorld.h"

namespace corvane::test {

class DataWorld : public TestWorld {
public:
    explicit DataWorld(std::uint64_t seed = 1) : TestWorld(seed) { data.Init(); }

    data::CorvaneData data;
};

} // namespace corvane::test
