/*
 * Rewrites television levels inside the parsed save, both the opened ones and those of each
 * design. A `bezelWidth` key marks the five-step scales, which are converted first; the version
 * then decides whether stands move up by one. That order matters, because a stand derived from a
 * bezel width must be moved as well.
 */
#include "Logic/Saves/TelevisionMigration.h"

#include "Engine/Numbers.h"
#include "Logic/Dynamic/Products/Products.h"

namespace corvane::logic {

namespace {

constexpr std::string_view VersionKey = "televisionDesignVersion";

/// Opened levels count from 1, a design's levels from 0.
constexpr int FirstOpened = 1;
constexpr int FirstLevel = 0;

// Works on the distance from the first level: 0, 1, 2, 3, 4 become 0, 0, 1, 1, 2. An opened level
// 5, which counts from 1, becomes 3.
int FromFiveStepsToThree(json::Value level, int first) {
    return Clamp(RoundToInt((level.As<float>() - float(first)) * 2 / 5), 0, 2) + first;
}

struct Migration {
    void Migrate(json::Value levels, int first) const {
        if (!levels["bezelWidth"].IsNull())
            ConvertScales(levels, first);
        // Frees the lowest level: design stands 0 to 2 become 1 to 3, opened ones 2 to 4. Clamping
        // before adding keeps a huge number from overflowing.
        if (addStandless && !levels["standType"].IsNull())
            save.Set(levels, "standType", Clamp(levels["standType"].As<int>(), first - 1, first + 2) + 1);
    }

    /// The old key can stay: no member has its name, so it is neither read nor written again.
    void ConvertScales(json::Value levels, int first) const {
        if (levels["standType"].IsNull())
            save.Set(levels, "standType", FromFiveStepsToThree(levels["bezelWidth"], first));
        if (!levels["thickness"].IsNull())
            save.Set(levels, "thickness", FromFiveStepsToThree(levels["thickness"], first));
    }

    json::Document& save;
    bool addStandless;
};

} // namespace

void MigrateTelevisionDesign(json::Document& save) {
    const json::Value products = save.Root()["products"];
    if (!products.IsObject())
        return;
    const json::Value version = products[VersionKey];
    // A save without a version counts as old.
    const Migration migration{save,
                              version.IsNull() || version.As<int>() < Products::TelevisionDesignVersion};
    const auto migrateDesign = [&](json::Value set) { migration.Migrate(set["properties"], FirstLevel); };
    migration.Migrate(products["televisionPropertiesOpened"], FirstOpened);
    migrateDesign(products["televisionInProduction"]);
    if (const json::Value released = products["releasedTelevisions"]; released.IsArray())
        released.ForEachItem(migrateDesign);
    save.Set(products, VersionKey, Products::TelevisionDesignVersion);
}

} // namespace corvane::logic
