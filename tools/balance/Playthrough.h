// A new company in the game with no window, and what any player does with it: wait, read and tap.
#pragma once

#include "Engine/Widgets.h"
#include "support/GameWorld.h"

namespace corvane::ui {
class PurchaseParameterButton;
}

namespace corvane::balance {

/// It throws `std::runtime_error` wherever a player would be stuck.
class Playthrough : public test::GameWorld {
public:
    /// Founds the company and plays its tutorial.
    explicit Playthrough(std::uint64_t seed);

    Node& At(const std::string& path);
    void Tap(std::initializer_list<std::string> paths);
    using GameWorld::Tap;
    /// Lets the game run on the game screen, answering its popups, until `done`.
    void WaitUntil(const std::function<bool()>& done);
    /// From a fresh search, which is on the screen.
    void HireBest(int count);
    /// Closes every screen.
    void GoHome();

    /// The research price as the button shows it, which is cut short.
    static float ResearchPrice(const ui::PurchaseParameterButton& button);

    /// The nodes of a kind that are shown at or under `root`, in the order of the tree.
    template <class T>
    static std::vector<T*> AllShown(Node& root) {
        std::vector<T*> found;
        VisitShown(root, [&found](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node))
                found.push_back(match);
        });
        return found;
    }

private:
    static void VisitShown(Node& root, const std::function<void(Node&)>& visit);
    void FollowTutorial();
    void LongFrame();
    void AnswerPopups();
};

} // namespace corvane::balance
