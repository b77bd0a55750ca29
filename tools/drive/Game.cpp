/*
 * Runs the game in a real window, but on a clock that moves by hand. `Start` builds the services,
 * the runtime and the window in that order, and `Restart` takes the last two down in reverse
 * before it starts again. `Advance` and `Wait` turn seconds into frames of 20 ms for `Step`, which
 * moves the game and its animations by equal amounts and leaves the layout settled.
 * `AwaitPictures` goes by the wall clock instead and steps no frames.
 */
#include "drive/Game.h"

#include "Corvane/Launch.h"
#include "Engine/Log.h"
#include "Engine/Numbers.h"
#include "Platform/Bridge/NodeItem.h"
#include "Platform/Network/QtHttp.h"
#include "Platform/Window/Desktop.h"
#include "Platform/Window/QtSystem.h"
#include "Services/LocalizationManager.h"
#include "drive/Items.h"

#include <QTest>

namespace corvane::drive {

namespace {

constexpr int FrameMilliseconds = 20;
constexpr float FrameSeconds = FrameMilliseconds / 1000.0f;
// Long waits draw only this often, by the wall clock.
constexpr int EventPauseMilliseconds = 250;

/// Has the locale that it is given, opens no browser and ends no process.
class DrivenSystem : public platform::QtSystem {
public:
    DrivenSystem(const QLocale& locale, bool& quit) : locale_(locale), quit_(quit) {}

    void OpenUrl(const std::string& url) override { Log::Info("Open " + url); }
    void Quit() override { quit_ = true; }

protected:
    QLocale Locale() const override { return locale_; }

private:
    QLocale locale_;
    bool& quit_;
};

void Polish(QQuickItem& item) {
    // Polished before its children, which this may create or resize, and again after them, since
    // their new sizes may change its own layout.
    item.ensurePolished();
    for (QQuickItem* child : item.childItems())
        if (child->isVisible())
            Polish(*child);
    item.ensurePolished();
}

bool IsLoading(const QQuickItem* item) {
    constexpr int Loading = 2; // Image.Loading
    // The view that takes still pictures of 3D models is `drawing` until it has taken them all.
    if (item->property("drawing").toBool())
        return true;
    // An image that ended in an error has another status, so it does not hold up the wait.
    return item->inherits("QQuickImageBase") && item->property("status").toInt() == Loading;
}

/// While a request is on its way, game time runs no faster than the wall clock, or it would time out unheard.
void AwaitNetwork() {
    const auto& http = static_cast<const platform::QtHttp&>(Http());
    if (http.Busy())
        std::ignore = QTest::qWaitFor([&] { return !http.Busy(); }, FrameMilliseconds);
}

void SendPostedEvents() {
    QCoreApplication::sendPostedEvents();
    // Qt holds deferred deletions back from the general call when no event loop is running, so
    // they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void SteppedAnimations::Step(int milliseconds) {
    elapsed_ += milliseconds;
    if (isRunning())
        advance();
}

void SteppedAnimations::start() {
    // `Step` adds time even while nothing is animated. Without this reset, new animations would
    // begin with that backlog.
    elapsed_ = 0;
    QAnimationDriver::start();
}

Game::Game(Options options) : options_(std::move(options)) {
    animations_.install();
    Start();
}

void Game::Start() {
    std::vector<std::string> settingsFiles;
    if (!options_.settingsFile.isEmpty())
        settingsFiles.push_back(options_.settingsFile.toStdString());
    PlatformServices services = platform::DesktopServices(options_.dataFolder.toStdString(), settingsFiles);
    // The assignment clears the flag and also yields the reference that the system keeps, so
    // `Quit` sets this object's `quit_`.
    services.system = std::make_shared<DrivenSystem>(options_.locale, quit_ = false);
    // Each launch has its own seed, yet a run can be repeated: with 7, the first launch gets 7 and
    // the next 8.
    services.seed = options_.seed + launches_;

    runtime_ = std::make_unique<Runtime>(std::move(services));
    Launch(*runtime_);
    // A restart leaves the language to the game.
    if (launches_++ == 0 && options_.language)
        LocalizationManager::SetLanguage(*options_.language);
    window_ = std::make_unique<platform::GameWindow>(*runtime_, options_.size);
    window_->show();
    window_->requestActivate();
    if (!QTest::qWaitForWindowActive(window_.get(), 30'000))
        throw std::runtime_error("the window did not open");
    Advance(FrameSeconds);
}

void Game::Restart() {
    // The window was built on the runtime, so it goes first, and the deletions that it posted are
    // carried out while the runtime still exists.
    window_->close();
    window_.reset();
    SendPostedEvents();
    runtime_.reset();
    Start();
}

bool Game::Advance(float seconds, const std::function<bool()>& done) {
    return Step(RoundToInt(seconds / FrameSeconds), done);
}

void Game::Wait(double seconds) {
    // Put this way round, the test also refuses NaN.
    if (!(seconds >= 0))
        throw std::runtime_error("a wait cannot be negative");
    const double owed = waitOwed_ + seconds;
    const std::int64_t frames = std::llround(owed / FrameSeconds);
    // The remainder is carried over, and may be negative, so that short waits add up. From nothing
    // owed, a wait of 8 ms runs no frame; a second makes 16 ms, runs one frame and leaves -4 ms.
    waitOwed_ = owed - double(frames) * FrameSeconds;
    Step(frames, {});
}

bool Game::Step(std::int64_t frames, const std::function<bool()>& done) {
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    // The condition is asked before each frame, so one that already holds costs none.
    for (; frames > 0 && !(done && done()); --frames) {
        window_->Step(FrameSeconds);
        SendPostedEvents();
        animations_.Step(FrameMilliseconds);
        AwaitNetwork();
        if (sinceEvents.hasExpired(EventPauseMilliseconds)) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
    }
    Settle();
    // Asked again, as the last frame or the settling may have met it. Without a condition the
    // result is false.
    return done && done();
}

void Game::Settle() {
    platform::NodeItem::SyncChanged();
    // A layout may size a list, whose new rows hold layouts of their own.
    for (int pass = 0; pass < 3; ++pass) {
        Polish(*window_->contentItem());
        SendPostedEvents();
    }
    QCoreApplication::processEvents();
}

void Game::AwaitPictures() {
    const auto loaded = [this] {
        return std::ranges::none_of(VisibleItems(*window_->contentItem()), IsLoading);
    };
    // `qWaitFor` keeps the event loop turning, which lets the pictures arrive, for at most 30
    // seconds.
    if (!QTest::qWaitFor(loaded, 30'000))
        throw std::runtime_error("a picture did not load");
}

} // namespace corvane::drive
