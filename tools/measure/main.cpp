// corvane-measure: times the real window on a late company. ARCHITECTURE.md says what it reports.
#include "Platform/Disk/DiskFiles.h"
#include "drive/VirtualDisplay.h"
#include "measure/Report.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <fmt/core.h>
#include <iostream>

using namespace corvane;
using namespace corvane::measure;

namespace {

constexpr double MotionSeconds = 3;
constexpr const char* OfflineSettings =
    R"({"ratingServerUrl": "", "connectivityUrl": "", "timeUrl1": "", "timeUrl2": "", "timeUrl3": ""})";
// Slot 0 is the one whose file LiveGame writes, so this button continues that company.
const std::string ContinueButton = "saving/slots/0/filled/continue";

/// The game's own program on an empty data folder. Qt logs each frame when asked to.
void Launch() {
    // Declared before the process, so it is removed after it. QProcess is destroyed first, and
    // ends a game that still runs if an exception leaves this function.
    const QTemporaryDir folder;
    platform::DiskFiles(folder.path().toStdString()).Write("offline.json", OfflineSettings);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", folder.path());
    environment.insert("CORVANE_SETTINGS", folder.filePath("offline.json"));
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    // Keeps Qt's log on standard error, the channel read below, even where Qt would choose another
    // place for it.
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    game.start(QCoreApplication::applicationDirPath() + "/corvane", {});
    // The log is kept whole, since the words looked for may be split between two reads. The wait
    // fails when the game ends or stays silent for Qt's default of 30 seconds, and the log so far
    // then becomes part of the error.
    for (QByteArray log; !log.contains("frame rendered"); log += game.readAll())
        if (!game.waitForReadyRead())
            throw std::runtime_error("the game drew no frame: " + log.toStdString());
    ReportAtMost("launch to the first frame", double(clock.elapsed()), 1000, "ms");
    game.kill();
    game.waitForFinished();
}

/// `field` is VmRSS for what is resident now, and VmHWM for the most that ever was.
double Megabytes(const QString& field) {
    QFile status("/proc/self/status");
    status.open(QFile::ReadOnly);
    // From "VmRSS:   204800 kB" this cuts out what stands between the colon and the unit, and
    // 204800 / 1024 gives 200. A field that is not found gives 0.
    return QString(status.readAll()).section(field + ':', 1).section("kB", 0, 0).toDouble() / 1024;
}

// Walks through buttons without reporting them. Order matters here and in Open: LiveGame::Press
// throws on a button that is missing or cannot be used.
void Press(LiveGame& game, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons)
        game.Press(button);
}

/// Each is opened for the first time since the launch, which is the slowest.
void Open(LiveGame& game, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons)
        ReportTime(button, game.Press(button), 150);
}

void Continue(LiveGame& game) {
    // The first second lets the menu come to rest and is not reported. In the next one even a
    // single frame is over the target of 0.
    game.Run(1);
    ReportAtMost("a still menu, for a second", game.Run(1).frames, 0, "frames");
    Open(game, {"main/play"});
    ReportTime("continuing the company", game.Press(ContinueButton), 500);
    game.Press("game/speed/boost");
}

void GameScreen(LiveGame& game) {
    ReportFrameRate("the game screen, drawn without pause", game.RunDrawing(MotionSeconds));
}

void Screens(LiveGame& game) {
    const auto visit = [&game](const std::string& menu, const std::string& screen) {
        // The path is a temporary string, which lives to the end of the full expression and so for
        // as long as Open needs the pointer. For "shop" it is "game/menu/shop", while the way back
        // is "shop/back".
        Open(game, {(menu + screen).c_str()});
        game.Press(screen + "/back");
    };
    for (const char* screen : {"settings", "shop", "notifications", "marketing", "devices"})
        visit("game/menu/", screen);
    Open(game, {"game/menu/company"});
    for (const char* screen : {"workers", "office", "finances", "contracts", "ranking"})
        visit("company/menu/", screen);
    game.Press("company/back");
    Open(game, {"game/menu/improvements", "improvements/menu/smartphone"});
    // Two levels were opened, so the same button is pressed twice.
    Press(game, {"improvements/back", "improvements/back"});
}

void Lists(LiveGame& game) {
    Press(game, {"game/menu/company", "company/menu/workers"});
    ReportFrameRate("scrolling the team", game.Scroll("workers/team/cards", MotionSeconds));
    Press(game, {"workers/back", "company/back", "game/menu/devices"});
    // Time for the screen just opened to settle before its scrolling is measured.
    game.Run(1);
    ReportFrameRate("scrolling the devices", game.Scroll("devices/cards", MotionSeconds));
    game.Press("devices/back");
}

void Workshop(LiveGame& game) {
    Open(game, {"game/menu/workshop", "workshop/branch/smartphone"});
    game.Type("workshop/smartphone/naming/name/field", "Halo Next");
    Open(game, {"workshop/smartphone/naming/next"});
    ReportFrameRate("turning the phone",
                    game.Drag("workshop/smartphone/creation/phone", {80, 0}, MotionSeconds));
    // The box and the phone each have a live view, made while it is shown.
    Open(game, {"workshop/smartphone/creation/tabs/packaging", "workshop/smartphone/creation/tabs/design"});
    Press(game, {"workshop/smartphone/creation/back", "workshop/smartphone/naming/back"});
    Open(game, {"workshop/branch/headphones", "workshop/headphones/naming/next"});
    // Leaving the headphones goes through a warning that must be confirmed, a step that the way
    // out of the phone does not have.
    Press(game, {"workshop/headphones/creation/back", "workshop/headphones/creation/warning/confirm",
                 "workshop/headphones/naming/back", "workshop/back"});
}

void Memory(LiveGame& game) {
    // VmHWM never falls, so this covers the rounds that ran earlier in this process as well.
    ReportAtMost("resident, at its highest so far", Megabytes("VmHWM"), 300, "MB");
    // Each pass logs out, goes through the menu and continues the company. It ends where it began,
    // so the figures compare the same state of the game.
    const auto logOut = [&game](int times) {
        for (; times > 0; --times)
            Press(game,
                  {"game/menu/settings", "settings/company/logOut", "main/play", ContinueButton.c_str()});
        return Megabytes("VmRSS");
    };
    // Two passes come first, so that what is allocated once and then kept is already in the base.
    // If 210 MB are settled and 213 MB are resident after 20 more, the growth is 3.
    const double settled = logOut(2);
    // The allocator's own coming and going is a few megabytes.
    ReportAtMost("growth over 20 log-outs", logOut(20) - settled, 5, "MB");
}

/// Growth is counted from the end of the first year, by when the last sales have ended.
void Years(LiveGame& game) {
    // 336 days, by the same calendar that LiveGame::Days counts in.
    constexpr int DaysInYear = 7 * 4 * 12;
    constexpr int Years = 10;
    if (game.Days(DaysInYear) < DaysInYear)
        throw std::runtime_error("the clock stopped in the first year");
    const double settled = Megabytes("VmRSS");
    // The remaining nine years are 3024 days, so a full run reports 3360. If the clock stops in
    // this part nothing throws, but the remark shows the smaller number.
    const int days = game.Days((Years - 1) * DaysInYear);
    ReportAtMost("growth over ten game years", Megabytes("VmRSS") - settled, 5, "MB",
                 fmt::format("{} days from {:.0f} MB", DaysInYear + days, settled));
}

/// Each starts and ends on the game screen.
const std::pair<const char*, void (*)(LiveGame&)> Rounds[] = {{"game", GameScreen}, {"screens", Screens},
                                                              {"lists", Lists},     {"workshop", Workshop},
                                                              {"memory", Memory},   {"years", Years}};

void Measure(const QStringList& chosen) {
    // All names are checked before anything starts, so a misspelt one costs no measuring time.
    for (const QString& name : chosen)
        if (std::ranges::none_of(Rounds, [&](const auto& round) { return name == round.first; }))
            throw std::invalid_argument(
                "usage: corvane-measure [game] [screens] [lists] [workshop] [memory] [years]");
    // The launch is timed only in a full run. Its process has ended before LiveGame is made, so
    // the two do not compete for the processor.
    if (chosen.isEmpty())
        Launch();
    LiveGame game;
    Continue(game);
    // The order is that of the table, not of the arguments, and a name given twice still runs its
    // round once.
    for (const auto& [name, round] : Rounds)
        if (chosen.isEmpty() || chosen.contains(name)) {
            round(game);
            ReportAtMost(fmt::format("resident after the round {}", name), Megabytes("VmRSS"), 300, "MB",
                         fmt::format("highest {:.0f} MB", Megabytes("VmHWM")));
        }
}

} // namespace

int main(int argc, char** argv) try {
    const QSize size = platform::GameWindow::DefaultSize;
    // As Qt looks for a display when the application is constructed, this has to come first. It is
    // also destroyed last, after the application has let go of the display.
    const drive::VirtualDisplay display(size.width(), size.height());
    const QTemporaryDir runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    QGuiApplication application(argc, argv);
    Measure(QCoreApplication::arguments().mid(1));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
