// Gets the player from screen to screen and back again.
#pragma once

#include "UI/StageBase.h"

namespace corvane {

class Corvane;

/// It watches the screens, so nobody has to call it: a screen that is shown with `Activity(true)` takes the
/// place of the one in front, and one that hides itself gives way to the one that it was opened from.
/// The settings and the shop lie over the screen that opened them, which keeps its state. The game screen
/// is hidden by every other, and that is what pauses the clock.
class Navigation : public Node {
public:
    explicit Navigation(Corvane& game) : game_(game) {}

    /// Watches the screens and connects the buttons that lead to them.
    void Link();

    /// Closes every other screen.
    void ShowGame();
    /// Makes a button open a screen.
    void Route(Button& button, ui::StageBase& screen);

private:
    void Watch(ui::StageBase& screen);
    void OnShown(ui::StageBase& screen);
    void OnHidden(ui::StageBase& screen);
    void ShowFront();
    bool IsHome(const ui::StageBase& screen) const;
    bool IsOverlay(const ui::StageBase& screen) const;

    void RouteMenus();
    void RouteExits();
    /// Escape: the settings open over the front screen, or close.
    void ToggleSettings();
    /// The button that opens the settings on the main menu or the game screen.
    Button* SettingsButtonInFront();

    Corvane& game_;
    std::vector<ui::StageBase*> screens_;
    /// From the main menu or the game screen to the screen in front.
    std::vector<ui::StageBase*> trail_;
    bool switching_ = false;
};

} // namespace corvane
