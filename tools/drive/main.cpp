// corvane-drive: plays the real game in its real window from a script. See docs/driver.md.
#include "Engine/Log.h"
#include "Services/LocalizationManager.h"
#include "drive/Script.h"
#include "drive/VirtualDisplay.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <iostream>

using namespace corvane;

namespace {

constexpr const char* Usage =
    "usage: corvane-drive --data-dir DIR [--seed N] [--size WxH] [--locale NAME] [--language 0..13] "
    "[--settings FILE] [--verbose] SCRIPT|-";

// toInt takes the whole text or fails, so "12x" and an empty text are refused just like a number
// out of range. Both bounds are themselves allowed.
int Number(const QString& text, int lowest, int highest) {
    bool valid = false;
    const int number = text.toInt(&valid);
    if (!valid || number < lowest || number > highest)
        throw std::invalid_argument(Usage);
    return number;
}

drive::Options ParseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const char* name : {"data-dir", "seed", "size", "locale", "language", "settings"})
        parser.addOption({name, "", "value"});
    parser.addOption({"verbose", ""});
    // parse() returns false for an unknown option, where process() would print a message and exit
    // by itself. So every mistake here leaves as an exception that main prints.
    if (!parser.parse(arguments) || !parser.isSet("data-dir") || parser.positionalArguments().size() != 1)
        throw std::invalid_argument(Usage);

    drive::Options options{.dataFolder = parser.value("data-dir"),
                           .settingsFile = parser.value("settings"),
                           .script = parser.positionalArguments().first(),
                           .verbose = parser.isSet("verbose")};
    // An option that was not given leaves the default of Options untouched, here and below.
    if (parser.isSet("seed"))
        options.seed = std::uint64_t(Number(parser.value("seed"), 0, INT_MAX));
    // "1280x720" splits into "1280" and all that follows the first x, "720". A second x, as in
    // "1280x720x2", stays in the latter part, which then fails as a number.
    if (const QString size = parser.value("size"); parser.isSet("size"))
        options.size = {Number(size.section('x', 0, 0), 100, 8000), Number(size.section('x', 1), 100, 8000)};
    if (const QString name = parser.value("locale"); parser.isSet("locale")) {
        options.locale = QLocale(name);
        // Qt takes a name that it does not know for the C locale.
        if (options.locale.language() == QLocale::C && name != "C")
            throw std::invalid_argument("unknown locale \"" + name.toStdString() +
                                        "\": name one such as de_DE\n" + Usage);
    }
    if (parser.isSet("language"))
        options.language = Number(parser.value("language"), 0, LocalizationManager::TotalLanguages - 1);
    return options;
}

// Warnings and critical messages are gathered in drive::Warnings() and not printed; other messages
// go to standard error. The handler is a plain function pointer, so the lambda cannot capture
// anything.
void Listen(bool verbose) {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            drive::Warnings() += message;
        else
            std::cerr << message.toStdString() << '\n';
    });
    Log::verbose = verbose;
}

void Play(const drive::Options& options) {
    drive::Game game(options);
    try {
        drive::Script(game).Run(options.script);
    } catch (const std::exception&) {
        // The picture has to be taken here, while the game and its window still exist. The same
        // exception then goes on to main.
        game.Window().grabWindow().save(options.dataFolder + "/failure.png");
        throw;
    }
}

} // namespace

int main(int argc, char** argv) try {
    const drive::Options options = ParseOptions(QStringList(argv, argv + argc));
    // The display and the variables below must be in place before QGuiApplication is constructed,
    // since Qt reads them as it starts. Locals are destroyed in reverse order, so the application
    // is gone before its X server is stopped.
    const drive::VirtualDisplay display(options.size.width(), options.size.height());
    const QTemporaryDir runtimeFolder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    // One thread, so that animations can be stepped with the game.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LC_ALL", "C.UTF-8");

    QGuiApplication application(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Listen(options.verbose);
    Play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
