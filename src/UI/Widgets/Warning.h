// A popup. It fades in and out, and holds the game clock while it is open.
#pragma once

#include "Engine/Widgets.h"

namespace corvane::ui {

/// Starts hidden. While it fades out it takes no input, so a double tap cannot act twice.
class Warning : public Node {
public:
    Warning();

    void Activity(bool value);
    /// Open, and not on its way out.
    bool IsOpen() const { return ActiveSelf() && !InputBlocked(); }
    /// Whether the player sees an open popup at or under `root`.
    static bool AnyOpenIn(const Node& root);
    /// Adds a button that closes the popup before any other handler of its own runs.
    Button& AddCloseButton(std::string name = "close");

    /// Hidden while this popup holds the clock, for a picture that would distract from it.
    Ref<Node> office;

    /// The controller sets these: closing a popup resumes the clock only while the game screen is shown
    /// and its tutorial is not.
    static inline Ref<Node> gameStage;
    static inline Ref<Node> learningMode;
    static inline Event<bool> PauseTimeEvent;
    static bool InTutorial() { return learningMode && learningMode->ActiveSelf(); }

private:
    Routine ActivityRoutine(bool showing);
    Routine DelayPauseRoutine();
    void SetPauseAndOffice(bool shown);

    RoutineHandle activityRoutine_;
    RoutineHandle pauseRoutine_;
};

} // namespace corvane::ui
