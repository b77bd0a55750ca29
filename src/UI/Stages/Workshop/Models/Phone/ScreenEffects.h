// What lives on a phone's screen: the pulsing fingerprint, the face scan and the clock.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui {

/// The fingerprint sensor, which shows only while it glows.
class TouchIDEffect : public Object3D {
public:
    TouchIDEffect();

    bool IsFlickering() const { return sensor_.ActiveSelf(); }
    void SetFlickering(bool flickering);
    void ToggleFlickering() { SetFlickering(!IsFlickering()); }
    Color EmissionColor() const { return glow_.GetMaterial().color; }

protected:
    void Update() override { Pulse(); }

private:
    void Pulse();

    MeshObject& sensor_;
    MeshObject& glow_;
};

/// A line that runs up and down in a frame over a face, which shows while the scan is off.
class FaceScanner : public MeshObject {
public:
    /// It grows with that shape of the display.
    FaceScanner(const ShapedObject& display, int blendShapeIndex);

    /// Off, the face shows and the line rests at the top.
    bool faceID = true;

protected:
    void Update() override;

private:
    void Scan();

    const ShapedObject& display1_;
    int blendShapeIndex_;
    float scanOffsetY_;
    float scanDirection_ = -1;
    float opacity_ = 0;
    int scanCycleCount_ = 0;
    bool isScanning_ = false;
};

/// The device's local time.
class TimeDisplay : public MeshObject {
public:
    TimeDisplay();

    void UpdateTime();

protected:
    void Awake() override { Tick(); }

private:
    void Tick();
};

} // namespace corvane::ui
