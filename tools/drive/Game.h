// The real game in its real window, with time in the driver's hands.
#pragma once

#include "Engine/Runtime.h"
#include "Platform/Window/GameWindow.h"

#include <QAnimationDriver>
#include <QLocale>

namespace corvane::drive {

struct Options {
    QString dataFolder;
    QString settingsFile;
    QString script;
    QSize size = platform::GameWindow::DefaultSize;
    std::uint64_t seed = 1;
    /// The device's locale: a first start takes its language, and some figures its decimal separator.
    QLocale locale{QStringLiteral("en_US")};
    std::optional<int> language;
    bool verbose = false;
};

/// Makes QML's own animations follow game time.
class SteppedAnimations : public QAnimationDriver {
public:
    void Step(int milliseconds);
    qint64 elapsed() const override { return elapsed_; }

protected:
    void start() override;

private:
    qint64 elapsed_ = 0;
};

class Game {
public:
    explicit Game(Options options);

    /// Closes the window as a player would, then starts again on the same data.
    void Restart();
    /// Steps game time, to the nearest whole frame, until `done` holds or the time is up, and says whether it
    /// held.
    bool Advance(float seconds, const std::function<bool()>& done = {});
    /// Steps the nearest whole number of frames to the time asked for, and carries what that was over or
    /// short to the next wait, so that a run of waits steps its sum within half a frame. Throws if it is
    /// negative.
    void Wait(double seconds);
    /// Lays everything out and handles pending events, with no time passing.
    void Settle();
    /// Waits by the wall clock for the pictures that load in the background, with no game time passing.
    void AwaitPictures();

    platform::GameWindow& Window() { return *window_; }
    const Options& GetOptions() const { return options_; }
    /// The game has asked to quit since it was last started.
    bool HasQuit() const { return quit_; }

private:
    void Start();
    bool Step(std::int64_t frames, const std::function<bool()>& done);

    Options options_;
    std::uint64_t launches_ = 0;
    bool quit_ = false;
    /// What the waits so far have asked for beyond the frames that they stepped, or short of them.
    double waitOwed_ = 0;
    SteppedAnimations animations_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<platform::GameWindow> window_;
};

} // namespace corvane::drive
