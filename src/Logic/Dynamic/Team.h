// The company's staff: the founder, the hired workers and the candidates, and what they can do together.
#pragma once

#include "Engine/Event.h"
#include "Logic/Dynamic/Worker.h"

namespace corvane::logic {

using WorkerList = std::vector<std::shared_ptr<Worker>>;

/// What a person's card or dialog shows.
struct WorkerDataMessage {
    /// With the plain skill levels.
    static WorkerDataMessage Of(const Worker& worker);

    int index = 0;
    std::string workerIcon;
    std::string workerName;
    std::int64_t salaryValue = 0;
    int researchPoints = 0;
    int designPoints = 0;
    int technologyPoints = 0;
    bool onVacation = false;
};

class Team : public Tracked {
public:
    int CandidatesCount() const { return int(candidates.size()); }
    int WorkersCount() const { return int(workers.size()); }
    int ActiveWorkersCount() const;
    /// The founder for index -1, else that worker.
    Worker& Member(int index) const;

    /// Replaces the candidates by 20 new ones and `additionalCandidates` more.
    const WorkerList& GetCandidates(int additionalCandidates, float qualityBonus);

    // The flag is the second argument of the workers screen's events, and means nothing here.
    /// Does nothing for a candidate who does not exist or is already hired.
    void HireWorker(int index, bool = false);
    /// Announces what the study dialog shows.
    void StudyWorker(int index, bool = false);
    /// Only asks: it announces what the dismissal dialog shows, and the worker stays.
    void FireWorker(int index, bool);
    /// Removes the worker and renumbers the rest.
    void FireWorker(int index);
    void ChangeWorkerList(WorkerList list) { workers = std::move(list); }

    /// A vacation lasts until its third week end.
    void WorkerOnVacation(int index);
    void WeekVacationHasPassed();

    void IncreaseBuff() { teamParametersBuff = 1.2f; }
    void DecreaseBuff() { teamParametersBuff = 1; }

    // The buffed skills of the founder and of the workers who are not on vacation, at most 100 a head.
    float GetTeamResearchPoints() const { return SumActiveSkills(Skill::Research); }
    float GetTeamDesignPoints() const { return SumActiveSkills(Skill::Design); }
    float GetTeamTechnologyPoints() const { return SumActiveSkills(Skill::Technology); }
    float GetTeamAllSkillPoints() const;
    // The same for each head, as a ratio: at most 1.11 for research and 0.67 for the other two.
    float GetTeamResearchPointsWithWorkersCount() const { return Ratio(Skill::Research, 90); }
    float GetTeamDesignPointsWithWorkersCount() const { return Ratio(Skill::Design, 150); }
    float GetTeamTechnologyPointsWithWorkersCount() const { return Ratio(Skill::Technology, 150); }

    void Describe(json::Fields& fields);

    std::shared_ptr<Worker> player;
    WorkerList workers;
    /// A hired candidate stays here, marked, until the list is renewed.
    WorkerList candidates;
    /// A product, an operating system or a contract occupies the team.
    bool teamIsBusy = false;
    float teamParametersBuff = 1;

    Event<const WorkerDataMessage&> DoWorkerStudyEvent;
    Event<const WorkerDataMessage&> DoWorkerFireEvent;
    using WorkerEvent = Event<std::shared_ptr<Worker>>;
    /// Raised when a dismissal is asked for, and again just before the worker leaves the list.
    WorkerEvent WorkerFireEvent;
    WorkerEvent WorkerHireEvent;
    WorkerEvent WorkerVacationEvent;
    WorkerEvent WorkerVacationFinishEvent;

private:
    float BuffedLevel(const Worker& worker, Skill skill) const;
    float SumActiveSkills(Skill skill) const;
    float Ratio(Skill skill, int pointsPerHead) const;
};

} // namespace corvane::logic
