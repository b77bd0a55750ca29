// Gives the screen the look of its technology and resolution, and floats an arrow when either goes up or
// down.
#pragma once

#include "Engine/Scene3D/MeshObject.h"

namespace corvane::ui {

class ResolutionShaderController : public Object3D {
public:
    static constexpr int Levels = 6;

    /// Starts with the look of level 0 of both.
    explicit ResolutionShaderController(MeshObject& display);

    /// A level's preset, and its arrow. Any other level does nothing.
    void ApplyTechnology(int level);
    void ApplyResolution(int level);

    void Oled() { ApplyTechnology(0); }
    void Amoled() { ApplyTechnology(1); }
    void SuperAmoled() { ApplyTechnology(2); }
    void Retina() { ApplyTechnology(3); }
    void IPS() { ApplyTechnology(4); }
    void QLED() { ApplyTechnology(5); }
    void HD() { ApplyResolution(0); }
    void FullHD() { ApplyResolution(1); }
    void TwoK() { ApplyResolution(2); }
    void FourK() { ApplyResolution(3); }
    void EightK() { ApplyResolution(4); }
    void TenK() { ApplyResolution(5); }

    void SetScreenTechnology(float saturation, float contrast, float sepiaStrength);
    void SetScreenResolution(float blurSize, float noiseStrength, float pixelSize, float sharpness);
    void ChangeScreenTechnology(int newTechnologyLevel) {
        Compare(currentScreenTechnologyLevel_, newTechnologyLevel);
    }
    void ChangeResolution(int newResolutionLevel) { Compare(currentResolutionLevel_, newResolutionLevel); }
    void AnimateGreenArrow() { Animate(greenArrow); }
    void AnimateRedArrow() { Animate(redArrow); }
    static void SetArrowVisibility(MeshObject& arrow, float visibility);

    /// They move along their z, which is the screen's up.
    MeshObject& greenArrow;
    MeshObject& redArrow;

protected:
    void Update() override;

private:
    void Compare(int& current, int level);
    void Animate(MeshObject& arrow);

    MeshObject& display_;
    MeshObject* animating_ = nullptr;
    float animationTime_ = 0;
    int currentScreenTechnologyLevel_ = 0;
    int currentResolutionLevel_ = 0;
};

} // namespace corvane::ui
