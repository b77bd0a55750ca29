/*
 * Steps through a list of texts while holding three bounds apart: the values that exist, the
 * opened range up to `maxCurrent_`, and an optional `limit_`. Taps and outside calls meet in
 * `SetCurrent`, which draws the text and arrows and then raises the event.
 */
#include "UI/Widgets/TextParameter.h"

#include "Services/LocalizationManager.h"

namespace corvane::ui {

TextParameter::TextParameter() {
    previous.Clicked += [this] { Swipe(-1); };
    next.Clicked += [this] { Swipe(+1); };
}

void TextParameter::SetCurrent(int index) {
    value_ = std::min(index, int(values_.size()) - 1);
    // An empty list gives min(0, -1) = -1, which blocks the carousel before `values_` is indexed.
    SetBlocking(value_ < 0);
    if (value_ < 0)
        return;
    text.Set(values_[std::size_t(value_)]);
    previous.SetInteractable(value_ != 0);
    RefreshNextArrow();
    ValueChangedActionEvent(value_);
}

void TextParameter::SetMaxCurrent(int count) {
    maxCurrent_ = std::min(count, int(values_.size())) - 1;
    SetCurrent(0);
    // This must follow `SetCurrent(0)`, which unblocks the carousel when there are values.
    if (count == 0)
        SetBlocking(true);
}

void TextParameter::SetLimit(int limit) {
    limit_ = limit;
    if (value_ > limit)
        SetCurrent(limit);
    if (limit >= 0)
        RefreshNextArrow();
}

void TextParameter::LoadValues(std::vector<std::string> values) {
    values_ = std::move(values);
    SetCurrent(0);
    maxCurrent_ = int(values_.size()) - 1;
    // The first call judged the next arrow by the old `maxCurrent_`.
    SetCurrent(0);
}

void TextParameter::Swipe(int direction) {
    if (direction > 0 ? value_ < maxCurrent_ : value_ > 0)
        SetCurrent(value_ + direction);
}

void TextParameter::SetBlocking(bool blocking) {
    for (Node* part : std::initializer_list<Node*>{&previous, &text, &next})
        part->SetActive(!blocking);
    blocked.SetActive(blocking);
}

void TextParameter::RefreshNextArrow() {
    next.SetInteractable(value_ < maxCurrent_ && (limit_ < 0 || value_ < limit_));
    // With five values and `maxCurrent_` 2, the lock shows at index 2, but not at 1.
    nextLocked.SetActive(value_ >= maxCurrent_ && value_ + 1 < int(values_.size()));
}

std::vector<std::string> ParameterValueLocalization::Resolve(std::vector<std::string> values) {
    for (std::string& value : values)
        if (value.ends_with("_key"))
            value = LocalizationManager::GetTranslate(value);
    return values;
}

void ParameterValueLocalization::Reload(TextParameter& arrow, std::vector<std::string> values) {
    const int index = arrow.Current();
    const int highest = arrow.MaxCurrent();
    arrow.LoadValues(Resolve(std::move(values)));
    arrow.SetMaxCurrent(highest + 1);
    // With nothing opened, `highest` is -1 and the carousel is blocked; selecting index 0 would
    // unblock it.
    if (highest >= 0 || index == -1)
        arrow.SetCurrent(index);
}

} // namespace corvane::ui
