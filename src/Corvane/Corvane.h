// The controller: the root of the scene, which creates the data, the screens and the logic and wires them.
#pragma once

#include "Services/AudioProperties.h"
#include "UI/CorvaneUI.h"

namespace corvane {

class Corvane : public Node {
protected:
    void Awake() override;
    void Start() override;

private:
    AudioProperties& audio_ = Add<AudioProperties>("");
    ui::CorvaneUI& ui_ = Add<ui::CorvaneUI>("");
};

} // namespace corvane
