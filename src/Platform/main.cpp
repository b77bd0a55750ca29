/*
 * Starts the game: it checks for a display, locks the data folder, builds the services and the
 * runtime, launches the game, and lets the window step it until Qt's event loop ends. The order of
 * the locals in main matters, because they are destroyed in reverse: window, runtime, lock,
 * application.
 */
#include "Corvane/Launch.h"
#include "Engine/Log.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Disk/DiskFiles.h"
#include "Platform/Disk/FolderLock.h"
#include "Platform/Secrets/KeychainSecrets.h"
#include "Platform/Window/Desktop.h"
#include "Platform/Window/GameWindow.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>
#include <string_view>

using namespace corvane;

namespace {

PlatformServices PlayerServices(const std::string& dataFolder) {
    std::vector<std::string> settingsFiles{platform::ShareFolder() + "/content/settings.json"};
    // An empty variable counts as unset. A file named here comes last, so its values win over the
    // shipped ones.
    if (const QString own = qEnvironmentVariable("CORVANE_SETTINGS"); !own.isEmpty())
        settingsFiles.push_back(own.toStdString());
    PlatformServices services = platform::DesktopServices(dataFolder, settingsFiles);
    services.audio = std::make_shared<platform::AudioOutput>();
    // The argument takes the file secrets before the assignment replaces them, so the keychain
    // store is built around them.
    services.secrets = std::make_shared<platform::KeychainSecrets>(services.secrets);
    return services;
}

// Without a display Qt's own message advises reinstalling, and then it aborts.
bool HasDisplay(int argc, char** argv) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return std::any_of(argv + 1, argv + argc,
                       [](std::string_view argument) { return argument == "-platform"; });
}

} // namespace

// The handler belongs to the whole function, so the window, runtime and lock are already gone when
// the error is logged.
int main(int argc, char** argv) try {
    Log::verbose = qEnvironmentVariableIsSet("CORVANE_VERBOSE");
    if (!HasDisplay(argc, argv)) {
        Log::Error(
            "Corvane cannot open its window: there is no display (DISPLAY and WAYLAND_DISPLAY are unset)");
        return 1;
    }
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("corvane");
    QGuiApplication::setDesktopFileName("corvane");

    // Qt derives this folder from the application name, so the name has to be set first.
    const std::string dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    const platform::FolderLock lock(dataFolder);
    if (lock.IsHeldElsewhere())
        throw std::runtime_error("Corvane is already running on " + dataFolder);

    Runtime runtime(PlayerServices(dataFolder));
    Launch(runtime);
    platform::GameWindow window(runtime);
    QObject::connect(&application, &QGuiApplication::aboutToQuit, &window, [] { System().Quitting(); });
    window.show();
    window.Play();
    return QGuiApplication::exec();
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}
