/*
 * Plays the game through its real window and times stretches of it. The constructor launches the
 * runtime, writes a company into the first slot, and waits until the logo and the loading screen
 * are gone. Press, Run, Drag and Scroll pass through Measure, which reads the wall clock, the
 * processor clock and the frame count around a piece of work. Waiting is done in nested event
 * loops, so that Qt goes on drawing and timers go on firing. Nodes are looked up by path at each
 * call, and a missing one throws.
 */
#include "measure/LiveGame.h"

#include "Corvane/Launch.h"
#include "Engine/Json.h"
#include "Engine/Widgets.h"
#include "Logic/CorvaneLogic.h"
#include "Logic/Savings.h"
#include "Platform/Disk/DiskFiles.h"
#include "Platform/Window/Desktop.h"
#include "drive/Items.h"
#include "support/RichCompany.h"

#include <QTest>
#include <ctime>

namespace corvane::measure {

namespace {

constexpr double FadeSeconds = 0.25;
constexpr int MouseMilliseconds = 8;
constexpr int PatienceMilliseconds = 30'000;
/// In the scene's units a second: about a window's height.
constexpr double ScrollSpeed = 450;

PlatformServices ServicesWithoutIncidents(const QString& folder) {
    PlatformServices services = platform::DesktopServices(folder.toStdString(), {});
    services.seed = 1;
    for (const char* chance : {"chanceConsideringDismissal", "chanceDismissalWithoutReason",
                               "chanceDismissalDueToConflict", "chanceVacation", "chanceDilemma"})
        services.settings.Set(chance, "0");
    return services;
}

} // namespace

// Saves go to a real folder beside the program, since the temporary one may be in memory.
LiveGame::LiveGame()
    : folder_(QCoreApplication::applicationDirPath() + "/measure"),
      runtime_(ServicesWithoutIncidents(folder_.path())) {
    Launch(runtime_);
    Files().Write(logic::Savings::FileName(0), json::ToText(test::RichCompany(test::LateCompany)));
    window_ = std::make_unique<platform::GameWindow>(runtime_);
    // A frame gets its number when it begins, and framesShown_ takes over that number when the
    // frame is swapped. AwaitFrame relies on this to tell a frame begun before a change from one
    // begun after it.
    QObject::connect(window_.get(), &QQuickWindow::beforeSynchronizing, [this] { ++framesBegun_; });
    QObject::connect(window_.get(), &QQuickWindow::frameSwapped,
                     [this] { framesShown_ = int(framesBegun_); });
    window_->show();
    window_->Play();
    AwaitFrame();
    while (NodeAt("logo").ActiveSelf() || NodeAt("loading").ActiveSelf())
        Run(FadeSeconds);
}

Cost LiveGame::Press(const std::string& path) {
    auto* button = dynamic_cast<Button*>(&NodeAt(path));
    // This is checked before the clock starts. A node that is no Button ends here too, as the cast
    // then gives null.
    if (!button || !button->CanBeUsed())
        throw std::runtime_error(path + " cannot be pressed");
    const Cost cost = Measure([&] {
        button->Press();
        window_->Step(0);
        AwaitFrame();
    });
    // Outside the measured part, so the fade adds nothing to the returned cost.
    Run(FadeSeconds);
    return cost;
}

void LiveGame::Type(const std::string& path, const std::string& text) {
    // The cast to a reference throws std::bad_cast if the node is not an input field.
    dynamic_cast<InputField&>(NodeAt(path)).Type(text);
}

Cost LiveGame::Run(double seconds, const std::function<void(double)>& move) {
    return Measure([&] {
        QElapsedTimer clock;
        clock.start();
        QTimer mouse;
        mouse.callOnTimeout([&] { move(double(clock.elapsed()) / 1000); });
        // Without `move` the timer never starts, so the empty function is never called.
        if (move)
            mouse.start(MouseMilliseconds);
        QEventLoop loop;
        QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    });
}

Cost LiveGame::RunDrawing(double seconds) {
    // update() only asks for a frame, and requests made before that frame is drawn are merged. The
    // mouse timer repeats the request every 8 ms.
    return Run(seconds, [this](double) { window_->update(); });
}

Cost LiveGame::Drag(const std::string& path, QPointF reach, double seconds) {
    const QPointF centre = drive::Bounds(ItemAt(path)).center();
    QTest::mousePress(window_.get(), Qt::LeftButton, {}, centre.toPoint());
    const Cost cost = Run(seconds, [&](double time) {
        // asin(sin(x)) is a triangle wave, so the pointer moves at an even speed between its
        // turns. After 0.5 s it is one `reach` from the centre, and it turns after about 0.79 s,
        // at 1.57 times `reach`.
        const QPointF at = centre + reach * std::asin(std::sin(2 * time));
        QMouseEvent move(QEvent::MouseMove, at, window_->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window_.get(), &move);
    });
    QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, centre.toPoint());
    return cost;
}

Cost LiveGame::Scroll(const std::string& path, double seconds) {
    for (QQuickItem* view : drive::VisibleItems(ItemAt(path)))
        if (view->inherits("QQuickFlickable")) {
            const double room = view->property("contentHeight").toReal() - view->height();
            return Run(seconds, [&](double time) {
                // The remainder folds the growing distance into a walk to and fro. With a room of
                // 1000, 2 s give 900; 3 s give 1350, whose remainder by 2000 is -650, so the list
                // is at 650 on its way back.
                view->setProperty("contentY", std::abs(std::remainder(time * ScrollSpeed, 2 * room)));
            });
        }
    throw std::runtime_error(path + " does not scroll");
}

int LiveGame::Days(int days) {
    // Each tick is the longest frame that the game counts in full, a third of a day at double speed.
    constexpr float TickSeconds = 1.0f / 3;
    constexpr int PatientTicks = 100;
    const auto today = [] {
        const logic::Profile& company = *logic::CorvaneLogic::handler->currentProfile;
        // One running count of days, with 7 days to a week and 4 weeks to a month. Year 2, month
        // 3, week 1, day 4 give ((2 * 12 + 3) * 4 + 1) * 7 + 4 = 767, so differences hold across
        // the ends of months and years.
        return ((company.CurrentYear() * 12 + company.CurrentMonth()) * 4 + company.CurrentWeek()) * 7 +
               company.CurrentDay();
    };
    const int first = today();
    int still = 0;
    QEventLoop loop;
    QTimer tick;
    tick.callOnTimeout([&] {
        const int before = today();
        window_->Step(TickSeconds);
        // Counts the ticks in a row that brought no new day. The 101st ends the loop, so a stopped
        // clock cannot hang the caller.
        still = today() == before ? still + 1 : 0;
        if (today() - first >= days || still > PatientTicks)
            loop.quit();
    });
    tick.start(MouseMilliseconds);
    loop.exec();
    return today() - first;
}

Cost LiveGame::Measure(const std::function<void()>& work) {
    const int frames = framesShown_;
    // std::clock adds up the processor time of all threads, so this figure can exceed the time on
    // the wall.
    const std::clock_t processor = std::clock();
    QElapsedTimer clock;
    clock.start();
    work();
    return {double(clock.nsecsElapsed()) / 1e6, 1000.0 * double(std::clock() - processor) / CLOCKS_PER_SEC,
            framesShown_ - frames};
}

void LiveGame::AwaitFrame() {
    // A frame already under way may have missed the change. If 7 have begun and 6 are shown, the
    // swap of frame 7 is not enough, and the wait goes on to frame 8.
    const int begun = framesBegun_;
    QEventLoop loop;
    QObject::connect(window_.get(), &QQuickWindow::frameSwapped, &loop, [&] {
        if (framesShown_ > begun)
            loop.quit();
    });
    // The exit code 1 tells running out of patience from quit(), which gives 0. With the loop as
    // its context, the timer cannot fire once the loop is gone.
    QTimer::singleShot(PatienceMilliseconds, &loop, [&] { loop.exit(1); });
    window_->update();
    if (loop.exec() != 0)
        throw std::runtime_error("the window draws nothing");
}

Node& LiveGame::NodeAt(const std::string& path) {
    if (Node* node = runtime_.Scene()->Find(path))
        return *node;
    throw std::runtime_error("there is no " + path);
}

QQuickItem& LiveGame::ItemAt(const std::string& path) {
    if (QQuickItem* item = drive::ItemOf(*window_->contentItem(), NodeAt(path)))
        return *item;
    throw std::runtime_error(path + " is hidden");
}

} // namespace corvane::measure
