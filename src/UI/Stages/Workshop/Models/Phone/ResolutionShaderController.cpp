/*
 * Writes presets for technology and resolution into the parameters of the display's screen
 * material, and plays one arrow at a time to show whether a level rose or fell. A level passes
 * from its Apply method to the setters and then to Compare, which picks the arrow. Update moves
 * and fades that arrow until its time is up. Both kinds of level share the one animation, so the
 * later change replaces the earlier.
 */
#include "UI/Stages/Workshop/Models/Phone/ResolutionShaderController.h"

#include "Engine/Numbers.h"
#include "Engine/Scene3D/Solids.h"
#include "Engine/Time.h"
#include "UI/Stages/Workshop/Models/Phone/PhoneShape.h"

#include <cmath>

namespace corvane::ui {

namespace {

// Indexed by level, so there must be a row for each of the `Levels`.
constexpr struct {
    float saturation, contrast, sepia;
} Technologies[] = {{0.9f, 0.9f, 0.15f}, {0.9f, 1, 0.1f},  {1, 1, 0.05f},
                    {1.05f, 1, 0},       {1.1f, 0.05f, 0}, {1.15f, 1.1f, 0}};

constexpr struct {
    float blur, noise, pixels, sharpness;
} Resolutions[] = {{1, 0.05f, 150, 0},    {1, 0.05f, 200, 0},       {0.75f, 0.05f, 300, 0},
                   {0.5f, 0.05f, 400, 0}, {0.25f, 0.025f, 1000, 0}, {0, 0, 5000, 2}};

constexpr float AnimationDuration = 1;
/// The green arrow rises from this far below the screen's middle to as far above; the red one sinks.
constexpr float ArrowReach = 0.14f;

// The picture is turned within its own plane first and then tipped over, which the controller's
// own rotation of -90 degrees undoes. The arrows can thus move along z and still face as the
// screen does.
MeshObject& AddArrow(Node& parent, std::string name, float turn, Color color) {
    const auto build = [turn] { return Quad(0.32f, 0.32f).Rotated(turn, AxisZ).Rotated(90, AxisX); };
    return parent.AddHidden<MeshObject>(std::move(name), build,
                                        MeshObject::Materials{{Finish::Print, color, "models/arrow.svg"}});
}

} // namespace

ResolutionShaderController::ResolutionShaderController(MeshObject& display)
    : greenArrow(AddArrow(*this, "greenArrow", 0, {0.1f, 0.95f, 0.3f, 0})),
      redArrow(AddArrow(*this, "redArrow", 180, {1, 0.2f, 0.15f, 0})), display_(display) {
    SetTransient(true);
    SetLocalRotation({-90, 0, 0});
    // Level 0 equals the starting value of both current levels, so these calls set the look
    // without starting an arrow.
    Oled();
    HD();
}

void ResolutionShaderController::ApplyTechnology(int level) {
    // The level indexes the table below, so it is checked first.
    if (level < 0 || level >= Levels)
        return;
    const auto& [saturation, contrast, sepia] = Technologies[level];
    SetScreenTechnology(saturation, contrast, sepia);
    ChangeScreenTechnology(level);
}

void ResolutionShaderController::ApplyResolution(int level) {
    if (level < 0 || level >= Levels)
        return;
    const auto& [blur, noise, pixels, sharpness] = Resolutions[level];
    SetScreenResolution(blur, noise, pixels, sharpness);
    ChangeResolution(level);
}

// Sets the look alone: the current level stays, and no arrow starts.
void ResolutionShaderController::SetScreenTechnology(float saturation, float contrast, float sepiaStrength) {
    display_.SetParameter(PhoneSlot::Screen, "_Saturation", saturation);
    display_.SetParameter(PhoneSlot::Screen, "_Contrast", contrast);
    display_.SetParameter(PhoneSlot::Screen, "_SepiaStrength", sepiaStrength);
}

void ResolutionShaderController::SetScreenResolution(float blurSize, float noiseStrength, float pixelSize,
                                                     float sharpness) {
    display_.SetParameter(PhoneSlot::Screen, "_BlurSize", blurSize);
    display_.SetParameter(PhoneSlot::Screen, "_NoiseStrength", noiseStrength);
    display_.SetParameter(PhoneSlot::Screen, "_PixelSize", pixelSize);
    display_.SetParameter(PhoneSlot::Screen, "_Sharpness", sharpness);
}

// An arrow with no visibility is also switched off, not just drawn clear.
void ResolutionShaderController::SetArrowVisibility(MeshObject& arrow, float visibility) {
    Color color = arrow.GetMaterial().color;
    color.a = visibility;
    arrow.SetColor(0, color);
    arrow.SetActive(visibility > 0);
}

// Going from 2 to 4 plays the green arrow, from 4 to 1 the red one, and a repeated level plays
// none. The level is only compared here, never used as an index.
void ResolutionShaderController::Compare(int& current, int level) {
    if (level != current)
        Animate(level > current ? greenArrow : redArrow);
    current = level;
}

void ResolutionShaderController::Animate(MeshObject& arrow) {
    // An arrow that is cut short would otherwise hang there.
    if (animating_)
        SetArrowVisibility(*animating_, 0);
    // The arrow is placed and shown by the next Update, not here.
    animating_ = &arrow;
    animationTime_ = 0;
}

void ResolutionShaderController::Update() {
    if (!animating_)
        return;
    animationTime_ += Time::DeltaTime();
    const float t = Clamp01(animationTime_ / AnimationDuration);
    const float target = animating_ == &greenArrow ? ArrowReach : -ArrowReach;
    animating_->SetLocalPosition({0, 0, Lerp(-target, target, t)});
    // Fades in up to the halfway point and out again. At t = 0.25 the green arrow is at -0.07 with
    // visibility 0.5.
    SetArrowVisibility(*animating_, 1 - std::abs(2 * t - 1));
    // The clamp makes t exactly 1 at the end, where visibility is 0, so the arrow is already
    // switched off when it is let go.
    if (t == 1)
        animating_ = nullptr;
}

} // namespace corvane::ui
