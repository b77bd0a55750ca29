#include "UI/Stages/Workers/WorkerForm.h"

#include "Engine/Numbers.h"
#include "Engine/Time.h"
#include "Services/Functions.h"
#include "Services/Routines.h"

namespace corvane::ui {

using logic::Skill;
using logic::Worker;
using logic::WorkerDataMessage;

namespace {

constexpr float GlideSeconds = 1;
constexpr float PromotionBuff = 1.2f;

Color BandOf(int value) {
    return value >= 67   ? Color::Rgb(2, 198, 57)
           : value >= 34 ? Color::Rgb(255, 177, 0)
                         : Color::Rgb(237, 49, 38);
}

float FillOf(int value) {
    return float(value) * 0.01f;
}

} // namespace

void WorkerForm::Parameter::SetValue(int value, float buff) {
    newColor_ = BandOf(value);
    animation_.Stop();
    const int target = ToInt((buff == PromotionBuff ? buff : 1) * float(value));
    animation_ = Routines::StartRoutine(ChangeValueSmoothly(std::min(target, Worker::MaxLevel)));
}

void WorkerForm::Parameter::SetImmediate(int value) {
    animation_.Stop();
    Write(value);
    rectValue.Set(FillOf(value));
    rectValue.SetColor(BandOf(value));
}

Routine WorkerForm::Parameter::ChangeValueSmoothly(int targetValue) {
    const float start = FillOf(written_);
    const Color startColor = rectValue.GetColor().value_or(newColor_);
    Write(targetValue);
    for (float elapsed = 0; elapsed < GlideSeconds; elapsed += Time::DeltaTime()) {
        const float t = elapsed / GlideSeconds;
        rectValue.Set(Lerp(start, FillOf(targetValue), t));
        rectValue.SetColor(startColor + (newColor_ - startColor) * t);
        co_await NextFrame{};
    }
    rectValue.Set(FillOf(targetValue));
    rectValue.SetColor(newColor_);
}

void WorkerForm::Parameter::Write(int value) {
    written_ = value;
    textValue.Set(std::to_string(value));
}

WorkerForm::WorkerForm() {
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
    workerHiredButton.SetActive(false);
}

void WorkerForm::LevelUp(Skill skill, int value, float buff) {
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
    study.SetActive(isPlayer || inTeam);
    fire.SetActive(inTeam && !isPlayer);
    hire.SetActive(!isPlayer && !inTeam);
}

void WorkerForm::Hire() {
    doHireEvent(index_);
    hire.SetActive(false);
    workerHiredButton.SetActive(true);
}

} // namespace corvane::ui
