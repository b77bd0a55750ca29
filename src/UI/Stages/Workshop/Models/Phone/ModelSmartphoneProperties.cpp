/*
 * Turns the levels of a smartphone design into blend weights, visible parts, positions and paint.
 * ShowDesign passes a whole design through the Change methods, which can also be called one at a
 * time for a single setting. Two change events keep the rest in place: the body's moves the front
 * and back views apart, and the display's moves what lies on the screen. The logo is set apart
 * from ShowDesign, through ChangeLogo.
 */
#include "UI/Stages/Workshop/Models/Phone/ModelSmartphoneProperties.h"

#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Logic/Dynamic/Products/SmartphoneProduct.h"
#include "UI/Stages/Workshop/Models/Levels.h"
#include "UI/Stages/Workshop/Models/Phone/PhoneMeshes.h"

#include <fmt/core.h>

namespace corvane::ui {

namespace {

using Design = data::SmartphoneProperties<int>;

const Staging PhoneStaging{{{0, -0.05f, 0}, {1.92f, 2.32f}, 6}, -20, -0.87f, {1.05f, 0.75f}};

// Eleven levels in steps of 10, so level 3 gives a weight of 30.
const Weights CaseSizes = Weights::Even(11, 0, 100);
const Weights SevenSteps = Weights::Even(7, 0, 100);
// Twenty-six levels in steps of 4, so the last level is 25.
const Weights ScreenWidths = Weights::Even(26, 0, 100);
/// These leave room for the speaker and the centre button, which a screen without islands runs under.
const Weights ScreenHeights = Weights::Even(21, 0, 50);
// Uneven steps that begin at 50, where the heights with islands end, so the lowest screen without
// islands is as tall as the highest one with them.
const Weights DisplayHeightsWithoutIslands{50, 59, 66, 75, 82, 89, 100};

const Vector3 FrontPositions[] = {{-0.165f, 0, 0}, {0, 0, 0}, {0.165f, 0, 0}};

// The position in this list is the colour index given to SwitchMaterial, so both must keep the
// same order.
constexpr int Design::*Colors[] = {
    &Design::designColorBlack,  &Design::designColorWhite,  &Design::designColorBlue,
    &Design::designColorRed,    &Design::designColorYellow, &Design::designColorPurple,
    &Design::designColorSilver, &Design::designColorGold,   &Design::designColorEmerald};

// The result is in list order, not in the order of switching on: with white and gold on it is {1,
// 7}. Only a value of exactly 1 counts as on.
std::vector<int> ActiveColors(const Design& design) {
    std::vector<int> active;
    for (int color = 0; color < std::ssize(Colors); ++color)
        if (design.*Colors[color] == 1)
            active.push_back(color);
    return active;
}

// Level 1 and any unknown level keep the full scale.
float CameraScale(int level) {
    return level == 0 ? 0.8f : level == 2 ? 1.2f : 1;
}

bool IsSwitch(int level) {
    return level == 0 || level == 1;
}

// At most one block is left visible. A style outside the list, such as -1, matches none and so
// hides them all.
void ShowStyle(const std::vector<VariantObject*>& styles, int style, int variant) {
    const VariantObject* chosen = style >= 0 && style < std::ssize(styles) ? styles[style] : nullptr;
    for (VariantObject* block : styles)
        block == chosen ? block->Show(variant) : block->SetActive(false);
}

void ShowCase(ModelSmartphoneProperties& model, const Design& design) {
    model.ChangeCaseWidth(design.layoutCaseWidth);
    model.ChangeCaseHeight(design.layoutCaseHeight);
    model.ChangeCaseAngles(design.layoutCaseAngles);
    model.ChangeCaseThickness(design.layoutCaseThickness);
    model.ChangeCaseCenterButton(design.layoutCaseCenterButton);
    model.ChangeCaseSpeaker(design.layoutCaseSpeaker);
    model.ChangeCaseBlocking(design.layoutCaseBlocking);
    model.ChangeCaseSoundButtons(design.layoutCaseSoundButtons);
    model.ChangeCaseRoundings(design.layoutCaseRoundings);
}

void ShowScreen(ModelSmartphoneProperties& model, const Design& design) {
    // The islands setting decides how both width and height are read, so the three go in together.
    model.ChangeNoIslands(design.layoutScreenIslands, design.layoutScreenHeight, design.layoutScreenWidth);
    model.ChangeScreenAngles(design.layoutScreenAngles);
    model.ChangeTouchID(design.layoutScreenTouchID);
    model.ChangeFaceID(design.layoutScreenFaceID);
    model.ChangeTechnology(design.layoutScreenTechnology);
    model.ChangeResolution(design.layoutScreenResolution);
}

void ShowCameras(ModelSmartphoneProperties& model, const Design& design) {
    model.ChangePrimaryCamera(design.camerasPrimaryCount, design.camerasPrimaryStyle,
                              design.camerasPrimaryFlashlight, design.camerasPrimaryTelephoto);
    model.ChangePositionPrimaryCamera(design.camerasPrimaryPosition);
    model.ChangeScalePrimaryCamera(design.camerasPrimaryScale);
    model.ChangeFrontCamera(design.camerasFrontCount, design.camerasFrontStyle);
    model.ChangePositionFrontCamera(design.camerasFrontPosition);
    model.ChangeScaleFrontCamera(design.camerasFrontScale);
}

void ShowDesign(ModelSmartphoneProperties& model, const Design& design) {
    ShowCase(model, design);
    ShowScreen(model, design);
    ShowCameras(model, design);
    model.ChangeDecorationStrokes(design.designDecorationStrokes);
    model.ChangeMaterial(design.designMaterial);
    const std::vector<int> active = ActiveColors(design);
    // The 1 says that the colour is switched on, so it is used as it is: the last active one, or
    // black when none is on.
    model.ChangeColor(1, active.empty() ? 0 : active.back(), active);
    model.ChangeMarking(design.designDecorationMarking);
}

} // namespace

// The pedestal follows only the styles from FirstRaisedStyle on, so the earlier ones are shown
// without it. `phone` has to be built before `pedestal_`, which takes its parts.
ModelSmartphoneProperties::ModelSmartphoneProperties()
    : DeviceModel(PhoneStaging),
      pedestal_({phone.primaryStyles.begin() + PhoneMeshes::FirstRaisedStyle, phone.primaryStyles.end()},
                phone.cameraPedestal, phone.phoneRenderer) {
    AddBackView();
    rotateShadow_.FollowHeight(phone.phoneRenderer, BodyShape::Height, -MovementFactorYBottom);
    // An empty design gives the shapes a defined start. It is shown before PlaceOnScreen is
    // subscribed, so these changes do not call it, and it runs once by hand at the end.
    ShowDesign(*this, {});
    // Place 0 matches no logo, so all of them start hidden.
    ChangeLogo(0, {});
    phone.display.Changed.Add(*this, &ModelSmartphoneProperties::PlaceOnScreen);
    PlaceOnScreen();
}

void ModelSmartphoneProperties::AddBackView() {
    // The second view is turned by 180 degrees, so it shows the back while the first shows the
    // front.
    backView_.Add<Twin>("phone", turntable).SetYaw(180);
    backView_.Add<Twin>("shadow", shadow);
    // A new width changes how far apart the views must stand.
    phone.phoneRenderer.Changed.Add(*this, &ModelSmartphoneProperties::PlaceViews);
    PlaceViews();
}

void ModelSmartphoneProperties::PlaceViews() {
    // Side by side, and one further back, so that the two never touch as they turn.
    const Vector3 place(PhoneShape::OfBody(phone.phoneRenderer.Fractions()).HalfWidth() + 0.015f, 0, 0.22f);
    // With a half width of 0.35 the views stand at x = 0.365 and -0.365, which leaves 0.03 between
    // them, and their depths differ by 0.44.
    stand.SetLocalPosition(place);
    backView_.SetLocalPosition(-place);
}

void ModelSmartphoneProperties::PlaceOnScreen() {
    const ScreenArea screen(phone.display.Fractions());
    // Just above the glass, so that the overlays do not share its plane.
    const float z = PhoneMeshes::GlassHeight + 0.001f;
    // Offsets are shares of the screen's height: on a screen 1.5 high the time sits 0.42 above the
    // middle and the touch mark 0.48 below it.
    timeDisplay.SetLocalPosition({0, screen.middle + screen.size.y * 0.28f, z});
    // A screen 0.72 wide shows the time at its own size, and other widths scale it in proportion.
    timeDisplay.SetLocalScale(Vector3(screen.size.x / 0.72f));
    faceScanner.SetLocalPosition({0, screen.middle, z});
    touchIDEffect.SetLocalPosition({0, screen.middle - screen.size.y * 0.32f, z});
    resolutionShaderController.SetLocalPosition({0, screen.middle, z + 0.05f});
}

void ModelSmartphoneProperties::UpdateModel(const logic::SmartphoneProduct& smartphoneProduct,
                                            const Sprite& companyIcon) {
    ShowDesign(*this, smartphoneProduct.properties);
    // Without an icon both the picture and the place of the logo stay as they were.
    if (!companyIcon.empty())
        ChangeLogo(smartphoneProduct.properties.designDecorationLogotype, companyIcon);
}

// Gives the same list that ShowDesign paints from, whose last entry is the colour shown.
std::vector<int>
ModelSmartphoneProperties::CheckActiveSmartphoneColor(const logic::SmartphoneProduct& smartphoneProduct) {
    return ActiveColors(smartphoneProduct.properties);
}

void ModelSmartphoneProperties::ChangeCaseWidth(int value) {
    phone.phoneRenderer.SetBlendShapeWeight(BodyShape::Width, CaseSizes[value]);
    // The limit grows with the case, from 15 at level 0 to 25 at level 10. It uses the clamped
    // level, so a saved 30 also gives 25.
    ScreenWidthLimitEvent(CaseSizes.Nearest(value) + 15);
}

void ModelSmartphoneProperties::ChangeCaseHeight(int value) {
    phone.phoneRenderer.SetBlendShapeWeight(BodyShape::Height, CaseSizes[value]);
}

// Seven levels span 0 to 100, so level 3 gives 50 and anything above 6 gives 100.
void ModelSmartphoneProperties::ChangeCaseAngles(int value) {
    phone.phoneRenderer.SetBlendShapeWeight(BodyShape::Corner, SevenSteps[value]);
}

void ModelSmartphoneProperties::ChangeCaseThickness(int value) {
    phone.phoneRenderer.SetBlendShapeWeight(BodyShape::Thickness, SevenSteps[value]);
}

void ModelSmartphoneProperties::ChangeCaseRoundings(int value) {
    phone.phoneRenderer.SetBlendShapeWeight(BodyShape::Rounded, SevenSteps[value]);
}

void ModelSmartphoneProperties::ChangeScreenWidth(int value, int valueNoBorder) {
    // The lookup below clamps by itself; this only reports it, for example a level of 30 taken as
    // 25.
    if (const int level = ScreenWidths.Nearest(value); level != value)
        Log::Warning(
            fmt::format("[ScreenWidth] idx {} -> {} (maxIdx={})", value, level, ScreenWidths.LastLevel()));
    phone.display.SetBlendShapeWeight(DisplayShape::BasicWidth, ScreenWidths[value]);
    // A screen without islands gets this second shape on top of its chosen width.
    phone.display.SetBlendShapeWeight(DisplayShape::AddedWidth, valueNoBorder == 1 ? 100 : 0);
    ScreenWidthLimitEvent(ScreenWidths.LastLevel());
}

void ModelSmartphoneProperties::ChangeScreenHeight(int value, int valueNoBorder) {
    // The same level means different heights in the two lists: level 6 gives 15 with islands and
    // 100 without. The limit sent below is 20 or 6 accordingly.
    const Weights& heights = valueNoBorder == 1 ? DisplayHeightsWithoutIslands : ScreenHeights;
    if (const int level = heights.Nearest(value); level != value)
        Log::Warning(fmt::format("[ScreenHeight] idx {} -> {} (noBorder={}, maxIdx={})", value, level,
                                 valueNoBorder, heights.LastLevel()));
    phone.display.SetBlendShapeWeight(DisplayShape::BasicHeight, heights[value]);
    ScreenHeightLimitEvent(heights.LastLevel());
}

void ModelSmartphoneProperties::ChangeScreenAngles(int value) {
    phone.display.SetBlendShapeWeight(DisplayShape::Corner, SevenSteps[value]);
}

// `value` is 1 for a screen without islands and goes to both calls as their second argument.
// Height comes before width here.
void ModelSmartphoneProperties::ChangeNoIslands(int value, int valueHeight, int valueWidth) {
    ChangeScreenWidth(valueWidth, value);
    ChangeScreenHeight(valueHeight, value);
}

void ModelSmartphoneProperties::ChangePrimaryCamera(int count, int type, int flashlight, int telephoto) {
    // The count is saved from 0, so level 0 means one camera.
    const PhoneMeshes::PrimaryCameraKit kit{Clamp(count, 0, PhoneMeshes::PrimaryCounts - 1) + 1,
                                            flashlight == 1, telephoto == 1};
    // A flashlight or telephoto level other than 0 or 1 turns the style into -1, which hides the
    // camera blocks and with them the pedestal.
    ShowStyle(phone.primaryStyles, IsSwitch(flashlight) && IsSwitch(telephoto) ? type : -1, kit.Variant());
}

void ModelSmartphoneProperties::ChangeFrontCamera(int count, int type) {
    ShowStyle(phone.frontStyles, type, count);
}

// 0 is the rest position, 1 the centre and 2 the mirrored side. Any other value returns early, so
// that the blocks and the side set below stay in step.
void ModelSmartphoneProperties::ChangePositionPrimaryCamera(int value) {
    if (value == 0)
        positionMainCamera_.ResetPositions();
    else if (value == 1)
        positionMainCamera_.CenterAllObjects();
    else if (value == 2)
        positionMainCamera_.InvertPosition();
    else
        return;
    // The values 0, 1 and 2 become 1, 0 and -1.
    phone.SetPrimaryCameraSide(float(1 - value));
}

void ModelSmartphoneProperties::ChangeScalePrimaryCamera(int value) {
    scaleMainCamera_.ChangeScale(CameraScale(value));
}

void ModelSmartphoneProperties::ChangePositionFrontCamera(int value) {
    // An unknown position leaves the mount where it is.
    if (value >= 0 && value < std::ssize(FrontPositions))
        phone.frontMount.SetLocalPosition(FrontPositions[value]);
}

void ModelSmartphoneProperties::ChangeScaleFrontCamera(int value) {
    scaleFrontCamera_.ChangeScale(CameraScale(value));
}

// 3 shows both strokes, and anything outside 1 to 3 shows neither.
void ModelSmartphoneProperties::ChangeDecorationStrokes(int value) {
    phone.line.SetActive(value == 1 || value == 3);
    phone.line2.SetActive(value == 2 || value == 3);
}

// `value` tells whether `color` was switched on. If 4 goes off while {1, 7} are on, the phone
// turns to 7; with none on it turns to 0.
void ModelSmartphoneProperties::ChangeColor(int value, int color, const std::vector<int>& activeColor) {
    materialAndColorSwitcher.SwitchMaterial(value == 1 ? color : FallbackColor(color, activeColor));
}

void ModelSmartphoneProperties::ChangeLogo(int value, const Sprite& companyIcon) {
    for (int place = 0; place < std::ssize(phone.logos); ++place) {
        // The picture goes to the hidden places too, and `value` counts them from 1, so 2 shows
        // logos[1].
        phone.logos[place]->SetPicture(0, companyIcon);
        phone.logos[place]->SetActive(value == place + 1);
    }
}

} // namespace corvane::ui
