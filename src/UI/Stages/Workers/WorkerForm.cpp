/*
 * Fills a person's card and turns its button clicks into events that carry that person's index.
 * Team cards let their skill bars glide, while candidate cards set them at once. After a hire the
 * card shows a mark in place of the button, and that mark is also what CheckIsHired reads.
 */
#include "UI/Stages/Workers/WorkerForm.h"

#include "Engine/Numbers.h"
#include "Services/Functions.h"

namespace corvane::ui {

using logic::Skill;
using logic::Worker;
using logic::WorkerDataMessage;

namespace {

constexpr float PromotionBuff = 1.2f;

} // namespace

void WorkerForm::Parameter::SetValue(int value, float buff) {
    // Only a buff of exactly PromotionBuff counts, and anything else shows the plain value. A
    // promoted 50 reads 60, and the result stops at MaxLevel.
    const int shown = std::min(ToInt((buff == PromotionBuff ? buff : 1) * float(value)), Worker::MaxLevel);
    textValue.Set(std::to_string(shown));
    rectValue.GlideTo(float(shown), ValueBar::ColorForPercent(float(value)));
}

void WorkerForm::Parameter::SetImmediate(int value) {
    textValue.Set(std::to_string(value));
    rectValue.SetImmediate(float(value));
}

WorkerForm::WorkerForm() {
    // The index is read at the click, so a refilled card reports its new person.
    study.Clicked += [this] { doStudyEvent(index_); };
    fire.Clicked += [this] { doFireEvent(index_); };
    hire.Clicked += [this] { Hire(); };
}

void WorkerForm::Setup(const WorkerDataMessage& person) {
    ShowPerson(person);
    researchPoints.SetValue(person.researchPoints);
    designPoints.SetValue(person.designPoints);
    technologyPoints.SetValue(person.technologyPoints);
}

void WorkerForm::Setup(const WorkerDataMessage& person, bool isPlayer, bool inTeam) {
    Setup(person);
    ShowButtons(isPlayer, inTeam);
}

void WorkerForm::SetupCandidate(const WorkerDataMessage& candidate) {
    ShowPerson(candidate);
    researchPoints.SetImmediate(candidate.researchPoints);
    designPoints.SetImmediate(candidate.designPoints);
    technologyPoints.SetImmediate(candidate.technologyPoints);
    ShowButtons(false, false);
    // Candidate cards are reused, so the mark of an earlier hire has to go.
    workerHiredButton.SetActive(false);
}

void WorkerForm::LevelUp(Skill skill, int value, float buff) {
    // The bars must stand in the order of the fields of SkillPoints, since the skill selects among
    // them.
    logic::SkillPoints<Parameter*> bars{&researchPoints, &designPoints, &technologyPoints};
    bars[skill]->SetValue(value, buff);
}

void WorkerForm::BlockHiring(bool blocked) {
    WorkerBlockedToHire.SetActive(blocked);
    hire.SetInteractable(!blocked);
}

void WorkerForm::ShowPerson(const WorkerDataMessage& person) {
    index_ = person.index;
    workerName.Set(person.workerName);
    salaryValue.Set(Functions::CutIntValue(person.salaryValue));
    workerIcon.Set(person.workerIcon);
    onVacationText.SetActive(person.onVacation);
}

void WorkerForm::ShowButtons(bool isPlayer, bool inTeam) {
    // The founder can study but not be fired, a worker can do both, and a candidate can only be
    // hired.
    study.SetActive(isPlayer || inTeam);
    fire.SetActive(inTeam && !isPlayer);
    hire.SetActive(!isPlayer && !inTeam);
}

void WorkerForm::Hire() {
    // The event comes first, so the button and the mark end up as set here whatever its handlers
    // do to them.
    doHireEvent(index_);
    hire.SetActive(false);
    workerHiredButton.SetActive(true);
}

} // namespace corvane::ui
