// A late company in the real window, running by the wall clock with Qt's own render loop, as a player has it.
#pragma once

#include "Engine/Runtime.h"
#include "Platform/Window/GameWindow.h"

#include <QTemporaryDir>

namespace corvane::measure {

/// What a stretch of play took.
struct Cost {
    double milliseconds = 0;
    /// Of all threads, the software renderer's among them. A busy machine changes it little.
    double processorMilliseconds = 0;
    int frames = 0;
};

/// It starts at the main menu, with the company in the first slot. What cannot be done throws.
class LiveGame {
public:
    LiveGame();

    /// From the press of a button to the first frame that shows its effect. Fades then get time to end.
    Cost Press(const std::string& path);
    void Type(const std::string& path, const std::string& text);
    /// Lets time pass. `move` is called with the seconds gone by, as often as a mouse reports.
    Cost Run(double seconds, const std::function<void(double)>& move = {});
    /// The same, but frames are drawn whether anything changed or not.
    Cost RunDrawing(double seconds);
    /// Holds a finger on the item of a node, and swings it to and fro by `reach` pixels.
    Cost Drag(const std::string& path, QPointF reach, double seconds);
    /// Scrolls the list of a node down at an even pace, turning round at its ends.
    Cost Scroll(const std::string& path, double seconds);
    /// Lets the calendar run far faster than a player's clock, while the window draws as usual. Returns
    /// the days that passed, fewer if the clock stopped for long.
    int Days(int days);

private:
    Cost Measure(const std::function<void()>& work);
    void AwaitFrame();
    Node& NodeAt(const std::string& path);
    QQuickItem& ItemAt(const std::string& path);

    QTemporaryDir folder_;
    Runtime runtime_;
    std::unique_ptr<platform::GameWindow> window_;
    // Counted on the render thread, where there is one.
    std::atomic<int> framesBegun_ = 0;
    std::atomic<int> framesShown_ = 0;
};

} // namespace corvane::measure
