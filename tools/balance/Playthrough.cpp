/*
 * Founds a company, gets it through the tutorial and then offers the basic moves of a player: tap
 * a path, wait for a condition, hire, go home. Time passes in long frames, and both waiting loops
 * act at most on what is on screen before each frame, so the game can react in between. Either
 * loop throws after a fixed number of frames, which turns a stuck game into an error instead of an
 * endless run.
 */
#include "balance/Playthrough.h"

#include "Corvane/Navigation.h"
#include "Logic/CorvaneLogic.h"
#include "UI/Widgets/PurchaseParameterButton.h"
#include "UI/Widgets/Warning.h"

#include <algorithm>
#include <numeric>

namespace corvane::balance {

namespace {

/// Four make a day, and bonus bubbles come as often as they do at normal speed.
constexpr float LongFrameSeconds = 0.29f;
// 4032 frames, which is 1008 days while the clock runs.
constexpr int FramesOfPatience = 4 * 336 * 3;

constexpr const char* TutorialSteps[] = {"next", "start", "close"};
/// What a player answers to a popup, by preference: grant a raise, pay for repairs, rate the game later.
constexpr const char* Answers[] = {"yes", "repair", "ok", "cancel", "close"};

/// Research skill only adds to the research that the other two earn.
int Merit(const logic::Worker& candidate) {
    // Levels of 3, 2 and 4 in design, technology and research make 14; levels of 4, 3 and 1 make
    // 15 and win.
    return 2 * (candidate.levels.design + candidate.levels.technology) + candidate.levels.research;
}

void Answer(ui::Warning& popup) {
    // The order of preference decides, not that of the buttons: a popup with "cancel" before "ok"
    // gets "ok". One with no known button throws, as waiting on would not close it.
    const auto buttons = Playthrough::AllShown<Button>(popup);
    for (const char* answer : Answers)
        if (const auto button = std::ranges::find(buttons, answer, &Node::Name); button != buttons.end())
            return (*button)->Press();
    throw std::runtime_error("no answer to the popup " + popup.Path());
}

} // namespace

Playthrough::Playthrough(std::uint64_t seed) : GameWorld(seed) {
    // The fixture switches incidents off; with no settings they have their usual chances.
    runtime->platform.settings = {};
    FoundInTutorial();
    for (int steps = 0; Shown("game/tutorial") || !Shown("game"); ++steps) {
        if (steps == FramesOfPatience)
            throw std::runtime_error("the tutorial does not end");
        FollowTutorial();
        LongFrame();
    }
}

void Playthrough::FollowTutorial() {
    // Hiring comes first, since the candidates' cards are not among the named tutorial buttons.
    // Neither is the production button of step 9.
    if (Shown("workers"))
        return HireBest(2);
    if (Shown("game/tutorial/9"))
        return Tap("game/tutorial/workshop/production");
    // At most one press per call, as it may change what is shown. If nothing can be pressed, the
    // caller just lets a frame pass.
    for (const char* screen : {"game/tutorial", "review"})
        for (Button* button : AllShown<Button>(At(screen)))
            if (button->CanBeUsed() && std::ranges::count(TutorialSteps, button->Name()))
                return button->Press();
}

void Playthrough::HireBest(int count) {
    const logic::WorkerList& candidates = Company().team.candidates;
    std::vector<std::size_t> cards(candidates.size());
    std::iota(cards.begin(), cards.end(), 0);
    // Sorts card numbers, not candidates, because the paths need the numbers. Merits of 9, 14 and
    // 14 give cards 1, 2, 0: equals keep their order, which keeps runs repeatable.
    std::ranges::stable_sort(cards, std::greater(),
                             [&](std::size_t card) { return Merit(*candidates[card]); });
    // `count` must not exceed the candidates, or the resize would add zeros and tap card 0 again.
    cards.resize(std::size_t(count));
    for (const std::size_t card : cards)
        Tap("workers/search/cards/" + std::to_string(card) + "/hire");
}

Node& Playthrough::At(const std::string& path) {
    if (Node* node = Scene().Find(path))
        return *node;
    throw std::runtime_error("there is no " + path);
}

void Playthrough::Tap(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths)
        Tap(path);
}

void Playthrough::WaitUntil(const std::function<bool()>& done) {
    // The condition is tested before the first frame, so no time passes if it already holds.
    for (int frames = 0; !done(); ++frames) {
        if (frames == FramesOfPatience)
            throw std::runtime_error("the game is stuck in " + std::to_string(Company().CurrentYear()));
        // Popups are looked for only while the clock stands still.
        if (!Game().logic.gameTime.CheckTimeStatus())
            AnswerPopups();
        LongFrame();
    }
}

void Playthrough::GoHome() {
    Game().navigation.ShowGame();
}

void Playthrough::LongFrame() {
    runtime->Tick(LongFrameSeconds);
    // The base class collects log lines without limit, and a career runs for thousands of frames.
    log.clear();
}

void Playthrough::AnswerPopups() {
    for (ui::Warning* popup : AllShown<ui::Warning>(Scene()))
        if (popup->IsOpen() && popup->Name() != "release")
            Answer(*popup);
}

float Playthrough::ResearchPrice(const ui::PurchaseParameterButton& button) {
    // "1,5K" becomes "1.5K"; `stof` reads 1.5 and stops at the letter, which then makes it 1500.
    std::string text = button.textResearchPoints.Value();
    std::ranges::replace(text, ',', '.');
    return std::stof(text) * (text.ends_with('K') ? 1e3f : text.ends_with('M') ? 1e6f : 1);
}

void Playthrough::VisitShown(Node& root, const std::function<void(Node&)>& visit) {
    // A hidden node hides its whole subtree. Parents of the root are not checked, so a root inside
    // a hidden screen still yields nodes.
    if (!root.ActiveSelf())
        return;
    visit(root);
    for (Node* child : root.Children())
        VisitShown(*child, visit);
}

} // namespace corvane::balance
