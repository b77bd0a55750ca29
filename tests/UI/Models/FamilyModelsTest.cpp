/*
 * Checks that the design choices of headphones, laptops, televisions, headsets and watches can be
 * seen on their models. StillKey reduces a model to one number, and a set collects these numbers,
 * so two designs that look the same show up as an insert that fails. The two templates run this
 * over the levels in the data tables and over the colours in a palette. The other tests look at
 * single parts: cable, logo, screen and stand.
 */
#include "Engine/Scene3D/DrawList.h"
#include "Logic/Dynamic/Products/FamilyParameters.h"
#include "Logic/Dynamic/Products/FamilyProduct.h"
#include "UI/Stages/Workshop/Models/Headphones/ModelHeadphonesProperties.h"
#include "UI/Stages/Workshop/Models/Laptop/ModelLaptopProperties.h"
#include "UI/Stages/Workshop/Models/Paintwork.h"
#include "UI/Stages/Workshop/Models/SmartWatch/ModelSmartWatchProperties.h"
#include "UI/Stages/Workshop/Models/Television/ModelTelevisionProperties.h"
#include "UI/Stages/Workshop/Models/VR/ModelVRProperties.h"
#include "support/DataWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace corvane::ui {
namespace {

using namespace logic;

const Sprite Logo = "logos/logo-03.svg";

struct FamilyModels : testing::Test, test::DataWorld {
    /// Every level that the tables offer looks different, and one beyond them looks like the nearest.
    template <class Model, class Product, class Parameters>
    void ExpectLevelsShow(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // One model serves all levels of a name, so whatever an update leaves behind from the
            // level before would show up in the comparisons with the first and last level below.
            Model model;
            const auto lookAt = [&](int level) {
                // A new product each time, so only the named property differs from its default.
                Product product;
                product.properties[name] = level;
                model.UpdateModel(product);
                return StillKey(model);
            };
            // The tables hold one text for each level, so a level added there is tested without a
            // change here.
            const int levels = int(Parameters::Tables().textValues[name].size());
            std::set<std::size_t> looks;
            for (int level = 0; level < levels; ++level)
                EXPECT_TRUE(looks.insert(lookAt(level)).second) << name << ' ' << level;
            // Saved levels may lie outside the tables: -3 must look like the first level and 99
            // like the last.
            EXPECT_EQ(lookAt(-3), lookAt(0)) << name;
            EXPECT_EQ(lookAt(99), lookAt(levels - 1)) << name;
        }
    }

    // Colours one part at a time and expects a look not seen before, over all parts together. Two
    // parts mixed up with each other would therefore fail as well.
    template <class Palette>
    void ExpectColorsShow(const Model3D& model,
                          const std::function<void(const PartColors<Palette>&)>& apply) {
        std::set<std::size_t> looks;
        for (const auto& row : Palette::Parts)
            for (int color = 1; color < Palette::ColorCount; ++color) {
                PartColors<Palette> colors;
                colors.Set(row.part, color);
                apply(colors);
                EXPECT_TRUE(looks.insert(StillKey(model)).second) << row.colorKey << ' ' << color;
            }
    }
};

TEST_F(FamilyModels, EveryLevelShowsAndSavedLevelsAreClamped) {
    ExpectLevelsShow<ModelHeadphonesProperties, HeadphonesProduct, HeadphonesParameters>(
        {"designAmbushur", "designButtons", "designDerzhatel", "designDuzhka", "designHeadphonesCenter",
         "designKontsyDuzhek", "designMicro", "designZadnyayaKryshka"});
    ExpectLevelsShow<ModelLaptopProperties, LaptopProduct, LaptopParameters>(
        {"bodyType", "diagonal", "thickness", "caseColor"});
    ExpectLevelsShow<ModelTelevisionProperties, TelevisionProduct, TelevisionParameters>(
        {"diagonal", "thickness", "standType"});
    ExpectLevelsShow<ModelVRProperties, VRProduct, VRParameters>({"bodyType", "caseColor"});
}

TEST_F(FamilyModels, EveryColourOfEveryPartShows) {
    ModelSmartWatchProperties watch;
    ExpectColorsShow<SmartWatchPalette>(watch, [&](const auto& colors) { watch.Apply(colors); });
    ModelTelevisionProperties television;
    // A new television shows no stand. Type 1 puts one on, so that a colour given to it can be
    // seen.
    ExpectColorsShow<TelevisionPalette>(
        television, [&](const auto& colors) { television.Apply({.standType = 1}, colors); });
}

TEST_F(FamilyModels, OnlyWiredHeadphonesHaveACable) {
    ModelHeadphonesProperties model;
    HeadphonesProduct product;
    // Level 0 is the wired one. It comes second, so the cable has to return after it was hidden.
    for (const int level : {1, 0}) {
        product.properties.designCable = level;
        model.UpdateModel(product);
        EXPECT_EQ(model.headphones.cable.ActiveSelf(), level == 0);
    }
}

TEST_F(FamilyModels, ALogoNeedsTheOptionAndAPictureAndTakesItsTintFromTheCase) {
    ModelVRProperties headset;
    const MeshObject& logo = *headset.logos[0];
    // First a picture without the option, then the option without a picture; the logo shows only
    // when both are given.
    headset.Apply({.logotype = 0}, Logo);
    EXPECT_FALSE(logo.ActiveSelf());
    headset.Apply({.logotype = 1});
    EXPECT_FALSE(logo.ActiveSelf());
    headset.Apply({.logotype = 1, .caseColor = 0}, Logo);
    EXPECT_TRUE(logo.ActiveSelf());
    // Case colour 0 leaves the logo untinted, while colour 3 turns it almost black.
    EXPECT_EQ(logo.GetMaterial().color, Color());
    headset.Apply({.logotype = 1, .caseColor = 3}, Logo);
    EXPECT_EQ(logo.GetMaterial().color, (Color{0.06f, 0.06f, 0.06f}));

    ModelLaptopProperties laptop;
    data::LaptopProperties<int> design;
    design.logotype = 1;
    design.caseColor = 4;
    laptop.Apply(design, Logo);
    EXPECT_TRUE(laptop.logos[0]->ActiveSelf());
    // The laptop's logo takes the very colour of the painted body, whatever that is for case
    // colour 4.
    EXPECT_EQ(laptop.logos[0]->GetMaterial().color, laptop.bodies[0]->GetMaterial(trim::Painted).color);
}

TEST_F(FamilyModels, ATelevisionKeepsItsScreenInPlaceAndStaysOnItsStand) {
    ModelTelevisionProperties model;
    EXPECT_EQ(std::ranges::count_if(model.stands, &Node::ActiveSelf), 0);
    // Takes the smallest and largest diagonal and each thickness, since the body's shape depends
    // on both.
    for (const auto& [diagonal, thickness] : {std::pair{0, 0}, {6, 0}, {3, 1}, {6, 2}}) {
        model.Apply({.diagonal = diagonal, .thickness = thickness, .standType = 2}, {});
        // Moves the mesh by the body's own offset, so that it can be compared with the stand's
        // position in the model's space.
        const Mesh body = model.body.GetMesh()->Moved(model.body.LocalPosition());
        // The front of the screen stays at z = 0, so a thicker body has to grow backwards.
        EXPECT_NEAR(body.Slot(trim::Display).GetBounds().high.z, 0, 0.005f);
        // The lower edge meets the stand at every size. Stand type 2 is stands[1], as type 0 means
        // no stand.
        EXPECT_NEAR(body.GetBounds().low.y, model.stands[1]->LocalPosition().y, 0.02f);
        EXPECT_TRUE(model.stands[1]->ActiveSelf());
    }
}

} // namespace
} // namespace corvane::ui
