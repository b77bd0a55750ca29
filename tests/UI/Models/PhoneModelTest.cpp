/*
 * Checks the phone model: that design levels can be seen, that parts sit properly on the body in
 * any mix of levels, and how size steps, cameras, colours, logo and animations behave. The fixture
 * holds the model in a scene next to a product, and tests either fill the product and call
 * UpdateModel or call single Change methods. Points and ExpectOnFace measure the meshes as drawn,
 * and StillKey gives a number for the look. The animated parts are tested by advancing the clock.
 */
#include "Engine/Scene3D/DrawList.h"
#include "Logic/Dynamic/Products/SmartphoneProduct.h"
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"
#include "UI/Stages/Workshop/Models/Phone/PhoneMeshes.h"
#include "support/DataWorld.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace corvane::ui {
namespace {

const Sprite Logo = "logos/logo-03.svg";

struct PhoneModel : testing::Test, test::DataWorld {
    // The number of levels that the tables list for a parameter; valid levels run from 0 to one
    // less.
    int Levels(const data::Parameter& parameter) const {
        return int(data.smartphone.textValues[parameter].size());
    }

    /// The points of a part of the front view, in the phone's own space.
    std::vector<Vector3> Points(const MeshObject& part) {
        // Takes out the stand's offset and the turn, so that the drawn transforms give the phone's
        // own space. The method is const, yet it changes the model, because model is a reference.
        model.stand.SetLocalPosition(Vector3(0));
        model.turntable.SetYaw(0);
        std::vector<Vector3> points;
        const std::vector<Drawn> list = DrawList(model, Drawing::Live);
        // A part that is not drawn is not on the list and yields no points. The slots from Shade
        // on are left out.
        if (const auto drawn = std::ranges::find(list, &part, &Drawn::object); drawn != list.end())
            for (int slot = 0; slot < std::min<int>(drawn->mesh->triangles.size(), PhoneSlot::Shade); ++slot)
                for (const Vertex& vertex : drawn->mesh->Slot(slot).vertices)
                    points.emplace_back(drawn->transform * glm::vec4(vertex.position, 1));
        return points;
    }

    /// It must reach the face's plane, stand out of it, and stay within the flat of the face.
    void ExpectOnFace(const MeshObject& part, float side) {
        const PhoneShape body = PhoneShape::OfBody(phone.phoneRenderer.Fractions());
        // The face is a rounded rectangle: this inner rectangle grown by the corner radius on all
        // sides.
        const Vector2 core = body.FaceSize() * 0.5f - Vector2{body.FaceCorner(), body.FaceCorner()};
        // The start values lie beyond what is measured, and a highest still at -1 afterwards means
        // that there were no points.
        float lowest = 1, highest = -1, overhang = -1;
        for (const Vector3 point : Points(part)) {
            // For the back, side is -1 and turns z round, so that outwards counts as positive on
            // both faces.
            lowest = std::min(lowest, side * point.z - body.HalfDepth());
            highest = std::max(highest, side * point.z - body.HalfDepth());
            // How far the point lies outside the inner rectangle. With a core of 3 by 6 and a
            // corner radius of 1, the point (3.6, 6.8) is 0.6 and 0.8 beyond, a distance of 1, and
            // so exactly on the edge: an overhang of 0.
            const Vector3 beyond(std::abs(point.x) - core.x, std::abs(point.y - body.Middle()) - core.y, 0);
            overhang = std::max(overhang, glm::length(glm::max(beyond, Vector3(0))) - body.FaceCorner());
        }
        // A hidden part has no place to check.
        if (highest == -1)
            return;
        EXPECT_LT(lowest, 0.007f) << part.Path() << " floats";
        // Front parts must come up to the top of the glass, since anything lower would be covered;
        // on the back it is enough to rise above the surface.
        EXPECT_GT(highest, side > 0 ? PhoneMeshes::GlassHeight - 1e-4f : 0) << part.Path() << " is sunk";
        EXPECT_LT(overhang, 0.006f) << part.Path() << " hangs over the edge";
    }

    void ExpectAllInPlace() {
        for (const MeshObject* part : std::initializer_list<const MeshObject*>{
                 &phone.display, &phone.speaker, &phone.centralButton, phone.frontStyles[0],
                 phone.frontStyles[1], &model.timeDisplay})
            ExpectOnFace(*part, 1);
        std::vector<const MeshObject*> back{&phone.cameraPedestal, &phone.marking};
        back.insert(back.end(), phone.logos.begin(), phone.logos.end());
        back.insert(back.end(), phone.primaryStyles.begin(), phone.primaryStyles.end());
        for (const MeshObject* part : back)
            ExpectOnFace(*part, -1);
        // The side keys are judged by x alone: the innermost point must be inside the body and the
        // outermost outside. Both keys must be drawn, as minmax needs at least one point.
        const float side = PhoneShape::OfBody(phone.phoneRenderer.Fractions()).HalfWidth();
        for (const MeshObject* key : {&phone.blockButton, &phone.volumeButtons}) {
            const auto [inner, outer] =
                std::ranges::minmax(Points(*key), {}, [](Vector3 p) { return std::abs(p.x); });
            EXPECT_TRUE(std::abs(inner.x) < side && side < std::abs(outer.x)) << key->Path();
        }
    }

    // Declaration order matters here: phone refers into model and design into product. Writing to
    // design therefore changes the product that UpdateModel is given.
    ModelSmartphoneProperties& model = Scene().Add<ModelSmartphoneProperties>("phone");
    PhonePartsPositions& phone = model.phone;
    logic::SmartphoneProduct product;
    data::SmartphoneProperties<int>& design = product.properties;
};

TEST_F(PhoneModel, EveryLevelOfEveryVisibleParameterLooksDifferent) {
    // These parameters do not change the still picture, so all their levels are expected to give
    // one and the same look.
    const std::set<std::string_view> unseenWhenStill = {
        "layoutScreenFaceID",    "camerasPrimaryMpx", "camerasPrimaryNightMode", "camerasPrimaryFocusing",
        "camerasFrontNightMode", "camerasFrontMpx",   "designColorBlack"};
    for (const data::Parameter& parameter : design.Parameters()) {
        // Nothing from this parameter on is tested for its look, so the loop relies on the order
        // of the list.
        if (parameter.name == "opSystemType")
            break;
        std::set<std::size_t> looks;
        for (int level = 0; level < Levels(parameter); ++level) {
            // Back to the defaults first, so that only this one parameter differs.
            design = {};
            design[parameter] = level;
            model.UpdateModel(product, Logo);
            looks.insert(StillKey(model));
        }
        EXPECT_EQ(looks.size(), unseenWhenStill.contains(parameter.name) ? 1 : Levels(parameter))
            << parameter.name;
    }
}

TEST_F(PhoneModel, NoMixOfLevelsLeavesAPartAfloatSunkOrOverTheEdge) {
    // With 8 levels the draw runs from -4 to 12: anything up to 0 becomes level 0 and anything
    // from 7 becomes level 7. The rounds stop at the first failure, so one bad design is not
    // buried under reports of others.
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        // Parts meet the edge at the ends of the lists, so those are drawn more often.
        for (const data::Parameter& parameter : design.Parameters())
            design[parameter] = std::clamp(Rng().Range(-Levels(parameter) / 2, Levels(parameter) * 3 / 2), 0,
                                           Levels(parameter) - 1);
        model.UpdateModel(product, Logo);
        ExpectAllInPlace();
    }
}

TEST_F(PhoneModel, ADamagedSaveShowsTheNearestDesign) {
    // The extremes of int would also overflow careless arithmetic done before the level is
    // clamped.
    for (const int level : {INT_MIN, -1, 1000, INT_MAX}) {
        for (const data::Parameter& parameter : design.Parameters())
            design[parameter] = level;
        model.UpdateModel(product, Logo);
        ExpectAllInPlace();
        // Negative levels end at the first choice, with weight 0, and large ones at the last, with
        // weight 100.
        EXPECT_EQ(phone.phoneRenderer.BlendShapeWeight(BodyShape::Width), level < 0 ? 0 : 100);
        EXPECT_EQ(phone.speaker.Variant(), level < 0 ? 0 : 5);
    }
    // The material is the exception to silent clamping: its bad index is logged.
    EXPECT_TRUE(Logged("Invalid material type index"));
}

TEST_F(PhoneModel, ScreenSizeFollowsTheIslandsFlagAndLimitsItsControls) {
    int widthLimit = 0, heightLimit = 0;
    model.ScreenWidthLimitEvent += [&](int limit) { widthLimit = limit; };
    model.ScreenHeightLimitEvent += [&](int limit) { heightLimit = limit; };
    model.ChangeCaseWidth(2);
    EXPECT_EQ(widthLimit, 17);

    // With the flag on, the height index may reach only 6, so 9 is lowered, and the screen takes
    // up the added width as well.
    model.ChangeNoIslands(1, 9, 3);
    EXPECT_TRUE(Logged("[ScreenHeight] idx 9 -> 6 (noBorder=1, maxIdx=6)"));
    EXPECT_EQ(phone.display.BlendShapeWeight(DisplayShape::BasicHeight), 100);
    EXPECT_EQ(phone.display.BlendShapeWeight(DisplayShape::AddedWidth), 100);
    EXPECT_EQ(std::pair(widthLimit, heightLimit), std::pair(25, 6));

    // With the flag off the added width goes, and the height control may run to 20 again.
    model.ChangeNoIslands(0, 9, 3);
    EXPECT_EQ(phone.display.BlendShapeWeight(DisplayShape::AddedWidth), 0);
    EXPECT_EQ(heightLimit, 20);
}

TEST_F(PhoneModel, CamerasKeepTheirRestPositionsThoughMovedBeforeTheFirstFrame) {
    // Read before anything moves. A rest position first stored at the first frame would already be
    // the moved one.
    const Vector3 rest = phone.primaryMount.LocalPosition();
    model.ChangePositionPrimaryCamera(1);
    model.ChangeScalePrimaryCamera(0);
    Frame();
    model.ChangePositionPrimaryCamera(2);
    // Called twice on purpose: the place is worked out from the rest position, so a repeat must
    // not move the camera further.
    model.ChangePositionPrimaryCamera(2);
    model.ChangeScalePrimaryCamera(1);
    EXPECT_EQ(phone.primaryMount.LocalPosition().x, -rest.x);
    EXPECT_EQ(phone.primaryMount.LocalScale(), Vector3(1));

    model.ChangePrimaryCamera(1, 4, 1, 0);
    EXPECT_TRUE(phone.cameraPedestal.ActiveSelf());
    // Only the third argument differs from the call above, and with 2 the pedestal goes.
    model.ChangePrimaryCamera(1, 4, 2, 0);
    EXPECT_FALSE(phone.cameraPedestal.ActiveSelf());
    EXPECT_TRUE(std::ranges::none_of(phone.primaryStyles, &Node::ActiveSelf));
}

TEST_F(PhoneModel, AColourSwitchedOffFallsBackOnThoseStillOn) {
    // Value 0 switches a colour off, and the last one still on is shown: without 3, the list 1 and
    // 3 leaves 1; without 5, it leaves 3. With none left it is colour 0. Value 1 shows the colour
    // itself.
    const struct {
        int value, color;
        std::vector<int> active;
        int shown;
    } cases[] = {{0, 3, {1, 3}, 1}, {0, 5, {1, 3}, 3}, {0, 3, {3}, 0}, {1, 4, {}, 4}, {0, 4, {}, 0}};
    for (const auto& [value, color, active, shown] : cases) {
        model.ChangeColor(value, color, active);
        EXPECT_EQ(model.materialAndColorSwitcher.CurrentMaterialIndex(), shown);
    }
    // With two colours on in the product, 2 and 7, the last one is shown.
    design.designColorBlue = design.designColorGold = 1;
    model.UpdateModel(product);
    EXPECT_EQ(ModelSmartphoneProperties::CheckActiveSmartphoneColor(product), (std::vector{2, 7}));
    EXPECT_EQ(model.materialAndColorSwitcher.CurrentMaterialIndex(), 7);
}

TEST_F(PhoneModel, ADesignWithoutAnIconKeepsTheLogo) {
    model.ChangeLogo(2, Logo);
    // No icon is passed here, which must not clear the logo set before. Logo 2 is logos[1], as the
    // count starts at 1.
    model.UpdateModel(product);
    EXPECT_TRUE(phone.logos[1]->ActiveSelf());
    EXPECT_EQ(phone.logos[1]->GetMaterial().picture, Logo);
}

TEST_F(PhoneModel, ADragTurnsItAndTheShadowFollows) {
    const float yaw = model.turntable.Yaw();
    const float floor = model.shadow.LocalPosition().y;
    Frame();
    model.PointerPressed({100, 0});
    // 20 to the left turns the phone by +4, or 0.2 for each unit; the 50 of vertical movement does
    // not count. The taller case also pushes the shadow down by 0.11.
    model.PointerDragged({80, 50});
    model.ChangeCaseHeight(10);
    EXPECT_FLOAT_EQ(model.turntable.Yaw(), yaw + 4);
    EXPECT_FLOAT_EQ(model.shadow.Yaw(), yaw + 4);
    EXPECT_FLOAT_EQ(model.shadow.LocalPosition().y, floor - 0.11f);
}

TEST_F(PhoneModel, StepsStopWhereTheScreenRunsOutOfRoom) {
    // Twenty steps are more than there is room for, so the weights stop at 60 for the width and 50
    // for the height.
    for (int step = 0; step < 20; ++step)
        phone.IncreaseDisplayWidth();
    EXPECT_EQ(phone.display.BlendShapeWeight(DisplayShape::BasicWidth), 60);
    for (int step = 0; step < 20; ++step)
        phone.IncreaseDisplayHeight();
    EXPECT_EQ(phone.display.BlendShapeWeight(DisplayShape::BasicHeight), 50);
    phone.IncreasePhoneWidth();
    phone.IncreasePhoneWidth();
    // Two steps wider and one back leave the phone at 10, and the narrowing takes the display's
    // own width from 60 to 50.
    phone.DecreasePhoneWidth();
    EXPECT_EQ(phone.display.BlendShapeWeight(DisplayShape::BasicWidth), 50);
    EXPECT_EQ(phone.display.BlendShapeWeight(DisplayShape::PhoneWidth), 10);
}

TEST_F(PhoneModel, AnArrowFadesInAndOutAndNeverHangs) {
    const MeshObject& green = model.resolutionShaderController.greenArrow;
    const MeshObject& red = model.resolutionShaderController.redArrow;
    model.ChangeTechnology(4);
    Advance(0.5f);
    EXPECT_NEAR(green.GetMaterial().color.a, 1, 0.05f);
    // The level rises first, with a green arrow, and now falls, so the red one must take over with
    // no green left.
    model.ChangeTechnology(2);
    Advance(0.5f);
    EXPECT_TRUE(red.ActiveSelf() && !green.ActiveSelf());
    Advance(0.6f);
    // The same level again is no change and must not start an arrow.
    model.ChangeTechnology(2);
    model.ChangeResolution(6);
    Advance(0.2f);
    EXPECT_FALSE(red.ActiveSelf() || green.ActiveSelf());
}

TEST_F(PhoneModel, TheScanLineRunsUpAndDownAndOnlyTurningTheScanOffShowsTheFace) {
    // A pass is counted where the line, rising, is at the bottom, which it never is with time moving: the
    // line bounces between the ends, and the face keeps the opacity that it had.
    FaceScanner& scanner = model.faceScanner;
    const auto parameter = [&](const char* name) { return scanner.GetMaterial().parameters.at(name); };
    // The limits start at the wrong ends, so that the first sample replaces them.
    struct Seen {
        std::set<float> opacities;
        float lowest = 1, highest = 0;
    };
    const auto watchPasses = [&](int passes) {
        Seen seen;
        // A pass is 30 steps of 0.1 s, or 3 seconds, so six passes watch for 18 seconds.
        for (int step = 0; step < passes * 30; ++step) {
            Advance(0.1f);
            seen.opacities.insert(parameter("_Opacity"));
            seen.lowest = std::min(seen.lowest, parameter("_Offset"));
            seen.highest = std::max(seen.highest, parameter("_Offset"));
        }
        return seen;
    };
    model.ChangeFaceID(1);
    // In the first round the opacity stays 0 for all passes, and switching the scan off sets it to
    // 1. Switching it on again leaves it there, hence 1 for the second round. A set with a single
    // member shows that it did not change in between.
    for (const float opacity : {0.0f, 1.0f}) {
        const Seen seen = watchPasses(6);
        EXPECT_EQ(seen.opacities, std::set<float>{opacity});
        EXPECT_EQ(seen.lowest, 0);
        EXPECT_EQ(seen.highest, 0.75f);
        scanner.faceID = false;
        Advance(0.1f);
        EXPECT_EQ(parameter("_Opacity"), 1);
        EXPECT_EQ(parameter("_Offset"), 0.75f);
        scanner.faceID = true;
    }
}

TEST_F(PhoneModel, TheFingerprintPulsesAndTheClockRunsWhileHidden) {
    model.ChangeTouchID(1);
    // One second up to full and one back down to 0.35, so a pulse lasts two seconds.
    Advance(1);
    EXPECT_NEAR(model.touchIDEffect.EmissionColor().b, 1, 0.01f);
    Advance(1);
    EXPECT_NEAR(model.touchIDEffect.EmissionColor().b, 0.35f, 0.01f);
    model.ChangeTouchID(0);
    EXPECT_EQ(model.touchIDEffect.EmissionColor(), (Color{0, 0, 0, 1}));

    model.SetActive(false);
    // A whole day and 7 h 5 min: the day must drop out of the time shown.
    system->now = 86'400 + 7 * 3600 + 5 * 60;
    // The model is inactive during this minute, yet the clock's text has to be brought up to date.
    Advance(60);
    EXPECT_EQ(model.timeDisplay.GetMaterial().text, "07:05");
}

} // namespace
} // namespace corvane::ui
