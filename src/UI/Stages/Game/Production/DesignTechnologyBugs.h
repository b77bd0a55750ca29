// The panel that counts one project's design points, technology points and bugs.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

class DesignTechnologyBugs : public Node {
public:
    /// Grows into view.
    void Setup();
    /// Adds the points to the sums shown.
    void SetupDesignAndTechnology(float design, float technology);
    /// A contract counts down: the points are taken from the targets, which the first call sets.
    void SetupDesignAndTechnologyContracts(float design, float technology, float maxDesign,
                                           float maxTechnology);
    void SetupBugs(std::int64_t bugs);
    /// Shrinks, and is destroyed a second later.
    void Delete();

    Text& DesignText = Add<Text>("design", "0");
    Text& TechnologyText = Add<Text>("technology", "0");
    Text& BugsText = Add<Text>("bugs", "0");

private:
    void ShowPoints(float design, float technology);

    float designValue_ = 0;
    float technologyValue_ = 0;
    /// What a contract still lacks.
    std::optional<float> maxDesignValue_;
    std::optional<float> maxTechnologyValue_;
};

} // namespace corvane::ui
