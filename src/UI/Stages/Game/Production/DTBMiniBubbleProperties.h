// One mini bubble: when shown it pops up over a desk, floats away and hides itself.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

/// Its position is the desk's, in fractions of the office picture. Its name says what it counts.
class DTBMiniBubbleProperties : public Node {
public:
    /// The height above the desk, from 0 to 4.4.
    Number& lift = Add<Number>("lift");

protected:
    void OnEnable() override;

private:
    Routine Animate();
};

} // namespace corvane::ui
