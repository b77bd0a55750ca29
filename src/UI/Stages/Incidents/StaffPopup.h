// The popup that tells of a worker's incident: a notice, or the question whether to grant a raise.
#pragma once

#include "Services/LocalizedText.h"
#include "UI/Widgets/Warning.h"

namespace corvane::logic {
class Worker;
}

namespace corvane::ui {

/// How an incident is told. Each text starts with a verb, as it follows the worker's name.
struct StaffStory {
    const char* titleKey;
    const char* maleKey;
    const char* femaleKey;
    const char* illustration;
};

class StaffPopup : public Warning {
public:
    /// A tap anywhere closes it.
    void Notify(const StaffStory& story, const logic::Worker& worker);
    /// Only an answer closes it.
    void Ask(const StaffStory& story, const logic::Worker& worker, std::int64_t raisedSalary);

    Button& yes = AddCloseButton("yes");
    Button& no = AddCloseButton("no");

private:
    void Show(const StaffStory& story, const logic::Worker& worker, bool asking);

    Button& okay_ = AddCloseButton("ok");
    Button& anywhere_ = AddCloseButton("anywhere");
    Image& illustration_ = Add<Image>("illustration");
    Image& portrait_ = Add<Image>("portrait");
    LocalizedText& title_ = Add<LocalizedText>("title");
    Text& name_ = Add<Text>("name");
    LocalizedText& description_ = Add<LocalizedText>("description");
    Node& raise_ = Add("raise");
    Text& salary_ = raise_.Add<Text>("from");
    Text& raisedSalary_ = raise_.Add<Text>("to");
};

} // namespace corvane::ui
