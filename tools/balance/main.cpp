// corvane-balance: plays seeded companies with no window, to tune the tables by. See docs/balance.md.
#include "balance/Report.h"

#include <fmt/core.h>

using namespace corvane::balance;

// The `try` spans the whole body, so an unknown strategy or a seed that is no number ends with 2.
// A missed target gives 1.
int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments.size() > 3)
        throw std::invalid_argument(
            "usage: corvane-balance check|steady|keen|casual|broad|idle [SEED [LAST_YEAR]]");
    const std::uint64_t seed = arguments.size() > 1 ? std::stoull(arguments[1]) : 1;
    // Earlier years are raised to 2010. The default of 2035 is just late enough for `CheckTargets`
    // to include the completion target.
    const int lastYear = arguments.size() > 2 ? std::max(std::stoi(arguments[2]), 2010) : 2035;
    if (arguments[0] == "check")
        return CheckTargets(seed, lastYear) ? 0 : 1;
    PrintYears(PlayCareer(Strategy::Named(arguments[0]), seed, lastYear));
} catch (const std::exception& error) {
    fmt::print(stderr, "corvane-balance: {}\n", error.what());
    return 2;
}
