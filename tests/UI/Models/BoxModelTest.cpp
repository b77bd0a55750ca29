/*
 * Checks the phone's box: its style and sizes, the charger parts beside it, and the material
 * shared by all box styles. The tests call the model's Change methods and read the result from the
 * parts, as visibility, shape fractions, mesh bounds and materials.
 */
#include "UI/Stages/Workshop/Models/Box/BoxSmartphoneProperties.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

struct BoxModel : testing::Test, test::TestWorld {
    // Both references point into the scene, which the TestWorld base has set up before these
    // members are initialised.
    BoxSmartphoneProperties& model = Scene().Add<BoxSmartphoneProperties>("box");
    BoxPartsPositions& parts = model.box;
};

TEST_F(BoxModel, ANewStyleTakesOverTheSizesAndTheChargerStandsClearOfIt) {
    model.ChangeChargePsu(2);
    model.ChangeChargeWire(99);
    // Ends on style 0 so that going back to the first style is tested as well as leaving it.
    for (const int style : {1, 2, 0})
        for (const int width : {0, 99}) {
            model.ChangeStyleBox(style, width, 0, 3);
            for (int other = 0; other < 3; ++other)
                EXPECT_EQ(parts.boxRenderers[other]->ActiveSelf(), other == style);
            // The new style must take the sizes of this call. A width of 99 is held at the full 1,
            // and the last size, 3, lies half way at 0.5.
            EXPECT_EQ(parts.boxRenderers[style]->Fractions(),
                      (std::vector<float>{width ? 1.0f : 0, 0, 0.5f}));
            const Bounds box = parts.CurrentBox().GetMesh()->GetBounds();
            // The adapter's right edge stays left of the box and the cable's left edge right of
            // it, so both must move when the width changes.
            EXPECT_LT(parts.adapter.LocalPosition().x + parts.adapter.GetMesh()->GetBounds().high.x,
                      box.low.x);
            EXPECT_GT(parts.cable.LocalPosition().x + parts.cable.GetMesh()->GetBounds().low.x, box.high.x);
        }
    model.ChangeChargePsu(0);
    EXPECT_TRUE(parts.cable.ActiveSelf() && !parts.adapter.ActiveSelf());
}

TEST_F(BoxModel, AllBoxesGetTheMaterialOfTheColourThatIsOn) {
    // Each material has six colours: colour 3 of material 2 is 2 * 6 + 3 = 15, and 3 * 6 + 4 = 22
    // is held at 15 too. Colour 9 is held at 5. Switching a colour off (value 0) takes the last
    // one still on: with 2 and 5 on, material 1 gives 6 + 5 = 11, and once 5 itself goes, 2 is
    // left. With none on it is 0.
    const struct {
        int value, color, material;
        std::vector<int> active;
        int index;
    } cases[] = {{1, 3, 2, {}, 15},    {1, 4, 3, {}, 15}, {0, 0, 1, {2, 5}, 11},
                 {0, 5, 0, {2, 5}, 2}, {1, 9, 0, {}, 5},  {0, 0, 0, {}, 0}};
    for (const auto& [value, color, material, active, index] : cases) {
        model.ChangeColorAndMaterial(value, color, material, active);
        // Hidden boxes are checked too, so a later change of style shows the right material.
        for (const ShapedObject* box : parts.boxRenderers)
            EXPECT_TRUE(box->GetMaterial() == BoxMaterialChanger::MaterialAt(index)) << index;
    }
}

} // namespace
} // namespace corvane::ui
