/*
 * Fills one popup for two uses, a notice and a question, by showing one set of buttons and hiding
 * the other. Both public methods end in Show, which sets the pictures and texts and opens the
 * popup last, when its content is complete.
 */
#include "UI/Stages/Incidents/StaffPopup.h"

#include "Data/CorvaneData.h"
#include "Logic/Dynamic/Worker.h"
#include "Services/Functions.h"

namespace corvane::ui {

void StaffPopup::Notify(const StaffStory& story, const logic::Worker& worker) {
    Show(story, worker, false);
}

void StaffPopup::Ask(const StaffStory& story, const logic::Worker& worker, std::int64_t raisedSalary) {
    // Only a question needs the salaries, as Show hides that part in a notice.
    salary_.Set(Functions::CutIntValue(worker.salary));
    raisedSalary_.Set(Functions::CutIntValue(raisedSalary));
    Show(story, worker, true);
}

void StaffPopup::Show(const StaffStory& story, const logic::Worker& worker, bool asking) {
    illustration_.Set(story.illustration);
    portrait_.Set(data::CorvaneData::handler->GetIcon(worker.sex, worker.icon));
    title_.Localize(story.titleKey);
    name_.Set(worker.nickname);
    // Any value other than "male" takes the female text.
    description_.Localize(worker.sex == "male" ? story.maleKey : story.femaleKey);
    for (Node* part : std::initializer_list<Node*>{&raise_, &yes, &no})
        part->SetActive(asking);
    okay_.SetActive(!asking);
    anywhere_.SetActive(!asking);
    Activity(true);
}

} // namespace corvane::ui
