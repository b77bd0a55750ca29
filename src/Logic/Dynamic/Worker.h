// One person of the company, or a candidate for it: three skills, a salary, a name and a portrait.
#pragma once

#include <cstdint>
#include <string>

namespace corvane::json {
class Fields;
}

namespace corvane::logic {

enum class Skill { Research, Design, Technology };

template <class T>
struct SkillPoints {
    T& operator[](Skill skill) {
        return skill == Skill::Research ? research : skill == Skill::Design ? design : technology;
    }
    T operator[](Skill skill) const { return const_cast<SkillPoints&>(*this)[skill]; }

    template <class Fields>
    void Describe(Fields& fields) {
        fields("research", research);
        fields("design", design);
        fields("technology", technology);
    }

    T research{};
    T design{};
    T technology{};
};

class Worker {
public:
    static constexpr int MaxLevel = 100;
    static constexpr int FounderIndex = -1;
    static constexpr int VacationWeeks = 3;

    /// A blank record, for a save to fill.
    Worker() = default;
    /// A random person.
    explicit Worker(int listIndex);
    /// The founder, with random skills. The portrait is an index into the founder's choices.
    Worker(std::string founderName, std::string founderSex, int founderIcon);

    /// Raises all three skills by a fraction, and the salary with them.
    void ApplyCandidateQuality(float bonus);

    bool IsLevelMax(Skill skill) const { return levels[skill] >= MaxLevel; }
    int LevelUpMoneyCost(Skill skill) const;
    float LevelUpEnhanceCost(Skill skill) const;
    /// True if the next level cannot be paid for.
    bool BlockLevelUp(Skill skill, std::int64_t currentMoney, float currentEnhance) const;
    /// The caller tests `IsLevelMax` first.
    void LevelUp(Skill skill) { ++levels[skill]; }

    /// Ends the vacation when the count reaches `VacationWeeks`.
    void SetCountWeekOnVacation(int weeks);

    void Describe(json::Fields& fields);

    /// The position in the team's list of workers or, until hired, of candidates.
    int index = 0;
    /// The points that were shared out among the skills when the person was made.
    int basicParameter = 0;
    SkillPoints<int> levels;
    /// For a month.
    std::int64_t salary = 0;
    bool hiredFromSearch = false;
    /// "male" or "female".
    std::string sex;
    int icon = 0;
    std::string nickname;
    bool onVacation = false;
    int countWeekOnVacation = 0;

private:
    void RandomParameters();
    void SetBasicParameter(int points);
};

} // namespace corvane::logic
