// A carousel of pictures that wraps around at both ends.
#pragma once

#include "UI/Widgets/Parameter.h"

namespace corvane::ui {

class SpriteParameter : public Parameter<Sprite> {
public:
    SpriteParameter();

    void SetCurrent(int index) override;
    /// Shows the first picture without raising the change event.
    void LoadValues(std::vector<Sprite> values) override;
    void Swipe(int direction);

    Button& previous = Add<Button>("previous");
    Image& image = Add<Image>("value");
    Button& next = Add<Button>("next");

private:
    void ShowValue();

    std::vector<Sprite> values_;
};

} // namespace corvane::ui
