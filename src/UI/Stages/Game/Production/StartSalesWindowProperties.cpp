/*
 * Turns two pairs of points into one verdict and shows it. `CustomizeTheWindow` rounds each pair
 * into a `Measure`, `Compare` makes a `Verdict` of both, and that decides which block appears and,
 * through `Show`, how each difference is drawn. Each block is tied to a different verdict, so at
 * most one is visible.
 */
#include "UI/Stages/Game/Production/StartSalesWindowProperties.h"

#include "Engine/Numbers.h"

namespace corvane::ui {

namespace {

struct Measure {
    // Rounding comes before comparing: 10.2 against 10.9 is 11 against 11, which is no change.
    Measure(float current, float early) : now(CeilToInt(current)), before(CeilToInt(early)) {}

    std::int64_t Difference() const { return now - before; }
    bool Better() const { return now > before; }
    bool Worse() const { return now < before; }
    /// A measure like this leaves the verdict to the other one.
    bool Neutral() const { return now == before || now == 0; }

    std::int64_t now;
    std::int64_t before;
};

enum class Verdict { None, Breakout, Backlog, Mixed };

Verdict Compare(Measure design, Measure technology) {
    // If just one of the earlier values is 0, the comparison still goes on.
    if ((!design.Difference() && !technology.Difference()) || (design.before == 0 && technology.before == 0))
        return Verdict::None;
    // Design 12 after 10 with technology 8 after 8 is a `Breakout`; with technology 7 after 8 it
    // is `Mixed`. Technology 0 after 8 is neutral, so that is a `Breakout` again.
    if ((technology.Better() && (design.Better() || design.Neutral())) ||
        (design.Better() && technology.Neutral()))
        return Verdict::Breakout;
    return design.Better() || technology.Better() ? Verdict::Mixed : Verdict::Backlog;
}

void Show(ComparedPoints& view, Measure measure, Verdict verdict) {
    view.points.Set(std::to_string(measure.now));
    // An unchanged measure shows +0 in a `Breakout` and 0 in a `Backlog`.
    if (verdict == Verdict::None)
        view.HideDifference();
    else
        view.ShowDifference(measure.Difference(), verdict != Verdict::Backlog && !measure.Worse());
}

} // namespace

void ComparedPoints::ShowDifference(std::int64_t difference, bool better) {
    breakout.SetActive(better);
    backlog.SetActive(!better);
    // A loss brings its own minus sign, so only a gain needs a sign added.
    if (better)
        breakout.Set("+" + std::to_string(difference));
    else
        backlog.Set(std::to_string(difference));
}

void ComparedPoints::HideDifference() {
    breakout.SetActive(false);
    backlog.SetActive(false);
}

void StartSalesWindowProperties::CustomizeTheWindow(float currentDesign, float earlyDesign,
                                                    float currentTechnology, float earlyTechnology) {
    const Measure designs(currentDesign, earlyDesign);
    const Measure technologies(currentTechnology, earlyTechnology);
    const Verdict verdict = Compare(designs, technologies);
    BlockOneBreakout.SetActive(verdict == Verdict::Breakout);
    BlockOneBacklog.SetActive(verdict == Verdict::Backlog);
    BlockTwo.SetActive(verdict == Verdict::Mixed);
    Show(design, designs, verdict);
    Show(technology, technologies, verdict);
}

} // namespace corvane::ui
