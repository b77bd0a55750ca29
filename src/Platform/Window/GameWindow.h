// The window: it draws the runtime's scene, and tells the game of focus, pause and the Escape key.
#pragma once

#include <QElapsedTimer>
#include <QQuickView>
#include <QTimer>

namespace corvane {
class Runtime;
}

namespace corvane::platform {

class GameWindow : public QQuickView {
public:
    static constexpr QSize DefaultSize{1280, 720};

    /// Throws `ContentError` if the scene's QML cannot be loaded.
    explicit GameWindow(Runtime& runtime, QSize size = DefaultSize);

    /// Makes the QML module "Corvane" known, also to a tool that opens a window of its own.
    static void RegisterTypes();

    /// One frame of the game, after which the items show its state.
    void Step(float seconds);
    /// Steps by the wall clock from now on.
    void Play();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetPaused(bool paused);

    Runtime& runtime_;
    QTimer timer_;
    QElapsedTimer frameClock_;
    bool paused_ = false;
};

} // namespace corvane::platform
