/*
 * Animates the fingerprint and the face scan from frame time, and writes the clock's text from the
 * system time. The fingerprint's glow depends only on elapsed time, while the scanner carries its
 * line, direction and pass count from frame to frame. The clock does not use Update: each tick
 * schedules the next.
 */
#include "UI/Stages/Workshop/Models/Phone/ScreenEffects.h"

#include "Engine/ISystem.h"
#include "Engine/Numbers.h"
#include "Engine/Scene3D/Solids.h"
#include "Engine/Time.h"

#include <fmt/core.h>

#include <cmath>

namespace corvane::ui {

namespace {

constexpr Color Glow{0.4f, 0.8f, 1, 1};
constexpr Color NoGlow{0, 0, 0, 1};
constexpr float ScanTop = 0.75f;

MeshObject& AddPrint(Node& parent, std::string name, float size, Finish finish, std::string picture) {
    return parent.Add<MeshObject>(
        std::move(name), [size] { return Quad(size, size); },
        MeshObject::Materials{{finish, {}, std::move(picture)}});
}

// The power part of the sRGB curve, without the straight piece near black. The lowest input here
// is 0.1, which gives about 0.35.
float LinearToGamma(float value) {
    return 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

} // namespace

// The glow is a child of the sensor, so the sensor must be made first, and switching it off hides
// both.
TouchIDEffect::TouchIDEffect()
    : sensor_(AddPrint(*this, "sensor", 0.14f, Finish::Print, "models/fingerprint.svg")),
      glow_(AddPrint(sensor_, "glow", 0.27f, Finish::Glow, "models/glow.svg")) {
    glow_.SetTransient(true);
}

void TouchIDEffect::SetFlickering(bool flickering) {
    sensor_.SetActive(flickering);
    // Sets the colour at once instead of leaving it to the next Update.
    Pulse();
}

void TouchIDEffect::Pulse() {
    constexpr float MinEmission = 0.1f;
    constexpr float MaxEmission = 1;
    // A triangle wave of two seconds, from 0 up to 1 and back. The next line smooths its turns:
    // after half a second the wave is 0.5 and the emission 0.55.
    const float wave = 1 - std::abs(float(std::fmod(Time::Elapsed(), 2)) - 1);
    const float emission = Lerp(MinEmission, MaxEmission, wave * wave * (3 - 2 * wave));
    glow_.SetColor(0, IsFlickering() ? Glow * LinearToGamma(emission) : NoGlow);
}

FaceScanner::FaceScanner(const ShapedObject& display, int blendShapeIndex)
    : MeshObject([] { return Quad(0.27f, 0.27f); }, {{Finish::Scan, {}, "models/face.svg"}}),
      display1_(display), blendShapeIndex_(blendShapeIndex), scanOffsetY_(ScanTop) {
    SetTransient(true);
}

void FaceScanner::Update() {
    constexpr float ScaleMultiplier = 0.002f;
    // A weight of 100 makes the face 1.2 times as large.
    const float scale = 1 + display1_.BlendShapeWeight(blendShapeIndex_) * ScaleMultiplier;
    SetLocalScale({scale, scale, 1});
    if (faceID) {
        Scan();
    } else {
        opacity_ = 1;
        scanOffsetY_ = ScanTop;
    }
    SetParameter(0, "_Opacity", opacity_);
    SetParameter(0, "_Offset", scanOffsetY_);
}

void FaceScanner::Scan() {
    // Only the first frame of a pass puts the line at the bottom; later frames carry on from where
    // it is.
    if (!std::exchange(isScanning_, true))
        scanOffsetY_ = 0;
    // At 0.5 a second the line needs 1.5 seconds for the 0.75 between bottom and top.
    const float offset = scanOffsetY_ + scanDirection_ * Time::DeltaTime() * 0.5f;
    if (offset <= 0) {
        // A pass ends only at the bottom on the way up, which takes a frame without time: until then
        // the line runs up and down and the face keeps its opacity.
        const bool rising = scanDirection_ == 1;
        scanDirection_ = -scanDirection_;
        if (rising) {
            isScanning_ = false;
            // The face shows after every fourth finished pass and is hidden after the others.
            opacity_ = ++scanCycleCount_ % 4 == 0 ? 1 : 0;
        }
    } else if (offset >= ScanTop) {
        scanDirection_ = -scanDirection_;
    }
    scanOffsetY_ = Clamp(offset, 0.0f, ScanTop);
}

TimeDisplay::TimeDisplay() : MeshObject([] { return Quad(0.46f, 0.23f); }, {{Finish::Print}}) {
    UpdateTime();
}

void TimeDisplay::UpdateTime() {
    // Whole minutes of local time: 125 would read 02:05.
    const std::int64_t minutes = (System().Now() + System().UtcOffset()) / 60;
    SetText(0, fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60));
}

void TimeDisplay::Tick() {
    UpdateTime();
    // Queues itself again, so the one call from Awake keeps the clock going.
    Invoke([this] { Tick(); }, 60);
}

} // namespace corvane::ui
