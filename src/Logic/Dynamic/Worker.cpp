/*
 * Draws a person's skills at random and prices the training that follows. One pool of points is
 * split among the three skills and also sets the salary, so a change to the pool has to pass
 * through `SetBasicParameter`. Training costs are not stored: they are worked out from the current
 * level whenever they are asked for, and `Describe` lists them as computed values beside the
 * fields.
 */
#include "Logic/Dynamic/Worker.h"

#include "Data/CorvaneData.h"
#include "Engine/Json.h"
#include "Engine/Numbers.h"
#include "Engine/Random.h"

#include <algorithm>

namespace corvane::logic {

namespace {

using enum Skill;

/// Research is the dearest skill to teach.
constexpr SkillPoints<float> TrainingRatio{10, 6, 6};

float NextLevelRatio(int level) {
    return (float(level) + 1) * 0.15f;
}

} // namespace

Worker::Worker(int listIndex) : index(listIndex) {
    const data::CorvaneData& data = *data::CorvaneData::handler;
    RandomParameters();
    sex = data.GetRandomSex();
    // The name comes from the list for the sex just drawn, so `sex` must be set first.
    nickname = data.humans.at(sex).GetRandomNickname();
    icon = Rng().Range(0, data.GetIconsCount(sex));
}

Worker::Worker(std::string founderName, std::string founderSex, int founderIcon)
    : index(FounderIndex), sex(std::move(founderSex)), icon(founderIcon), nickname(std::move(founderName)) {
    RandomParameters();
}

void Worker::RandomParameters() {
    SetBasicParameter(Rng().Range(60, 120));
    // The upper bounds leave something for the skills still to come: at least two points after
    // research, and at least one after design.
    levels.research = Rng().Range(1, std::min(basicParameter - 2, MaxLevel));
    const int rest = basicParameter - levels.research;
    levels.design = Rng().Range(1, std::min(rest - 1, MaxLevel));
    // Technology takes what is left. From 119 points, research 5 and design 3 leave 111, which is
    // cut to 100; the pool and the salary still count all 119.
    levels.technology = std::min(rest - levels.design, MaxLevel);
}

void Worker::SetBasicParameter(int points) {
    basicParameter = points;
    salary = points * 400 + 5'000;
}

void Worker::ApplyCandidateQuality(float bonus) {
    if (bonus <= 0)
        return;
    for (const Skill skill : {Research, Design, Technology})
        levels[skill] = Clamp(RoundToInt((1 + bonus) * float(levels[skill])), 0, MaxLevel);
    // The pool is summed again from the capped levels. With a bonus of 0.2, a level of 50 becomes
    // 60 and one of 90 stops at 100, and the salary follows those results.
    SetBasicParameter(levels.research + levels.design + levels.technology);
}

int Worker::LevelUpMoneyCost(Skill skill) const {
    // At level 9 the ratio is 1.5, so the next research level costs about 300,000 and a design
    // level about 180,000.
    return ToInt(NextLevelRatio(levels[skill]) * (TrainingRatio[skill] * 20'000));
}

float Worker::LevelUpEnhanceCost(Skill skill) const {
    // The floor of 1 matters at low levels: a first design level would otherwise cost 0.225.
    return std::max(NextLevelRatio(levels[skill]) * TrainingRatio[skill] * 0.25f, 1.0f);
}

bool Worker::BlockLevelUp(Skill skill, std::int64_t currentMoney, float currentEnhance) const {
    return currentMoney < LevelUpMoneyCost(skill) || currentEnhance < LevelUpEnhanceCost(skill);
}

void Worker::SetCountWeekOnVacation(int weeks) {
    const bool over = weeks >= VacationWeeks;
    countWeekOnVacation = over ? 0 : weeks;
    // This can only end a vacation. A count below the limit does not start one.
    onVacation = onVacation && !over;
}

void Worker::Describe(json::Fields& fields) {
    JSON_FIELDS(fields, index, basicParameter, levels, salary, hiredFromSearch, sex, icon, nickname,
                onVacation, countWeekOnVacation);
    // This key goes through the setter, so a value of three or more ends the vacation and is
    // stored as 0.
    fields.Property("CountWeekOnVacation", countWeekOnVacation,
                    [this](int weeks) { SetCountWeekOnVacation(weeks); });
    const auto perSkill = [&](SkillPoints<std::string_view> keys, auto get) {
        for (const Skill skill : {Research, Design, Technology})
            fields.Computed(keys[skill], [&] { return (this->*get)(skill); });
    };
    perSkill({"IsResearchLevelMax", "IsDesignLevelMax", "IsTechnologyLevelMax"}, &Worker::IsLevelMax);
    perSkill({"CurrentResearchPointsLevelUpMoneyCost", "CurrentDesignPointsLevelUpMoneyCost",
              "CurrentTechnologyPointsLevelUpMoneyCost"},
             &Worker::LevelUpMoneyCost);
    perSkill({"CurrentResearchPointsLevelUpEnhanceCost", "CurrentDesignPointsLevelUpEnhanceCost",
              "CurrentTechnologyPointsLevelUpEnhanceCost"},
             &Worker::LevelUpEnhanceCost);
}

} // namespace corvane::logic
