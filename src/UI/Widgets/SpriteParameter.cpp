/*
 * Steps through a list of pictures and raises the change event with the new index before the
 * picture is redrawn.
 */
#include "UI/Widgets/SpriteParameter.h"

namespace corvane::ui {

SpriteParameter::SpriteParameter() {
    previous.Clicked += [this] { Swipe(-1); };
    next.Clicked += [this] { Swipe(+1); };
}

void SpriteParameter::SetCurrent(int index) {
    value_ = index;
    ValueChangedActionEvent(index);
    ShowValue();
}

void SpriteParameter::LoadValues(std::vector<Sprite> values) {
    values_ = std::move(values);
    value_ = 0;
    ShowValue();
}

void SpriteParameter::Swipe(int direction) {
    // Adding count keeps the remainder from going negative: with 3 pictures, -1 from 0 gives 2. An
    // empty list is left alone.
    if (const int count = int(values_.size()))
        SetCurrent((value_ + direction + count) % count);
}

void SpriteParameter::ShowValue() {
    image.Set(std::size_t(value_) < values_.size() ? values_[std::size_t(value_)] : Sprite());
}

} // namespace corvane::ui
