// Prints the save of a made-up company late in the game, to play on or to put into a play test's slot.
#include "Engine/Json.h"
#include "support/DataWorld.h"
#include "support/RichCompany.h"

#include <iostream>

using namespace corvane;

namespace {

struct Arguments : test::RichCompanyOptions {
    void Describe(json::Fields& fields) {
        JSON_FIELDS(fields, devices, workers, year, unlocked, busy, onSale);
    }
};

} // namespace

int main(int argc, char** argv) {
    try {
        const test::DataWorld world;
        std::cout << json::ToText(test::RichCompany(json::FromText<Arguments>(argc > 1 ? argv[1] : "{}")));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\nusage: corvane-sample-save ['" << json::ToText(Arguments()) << "']\n";
        return 1;
    }
}
