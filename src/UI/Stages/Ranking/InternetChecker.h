// Guards the leaderboard's button: each time it is shown, it finds out whether the internet can be reached.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

/// In a game without a rating server it asks nobody, and leaves it to the leaderboard to say so.
class InternetChecker : public Node {
public:
    explicit InternetChecker(Button& buttonLB) : buttonLB_(buttonLB) {}

protected:
    void OnEnable() override;

private:
    Routine CheckInternet();

    Button& buttonLB_;
    Node& noInternet_ = AddHidden<Node>("offline");
};

} // namespace corvane::ui
