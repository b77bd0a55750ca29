// corvane-sheet: photographs 3D models side by side, or measures how fast the first of them turns.
#include "Data/CorvaneData.h"
#include "Platform/Bridge/NodeItem.h"
#include "Platform/Window/Desktop.h"
#include "Platform/Window/GameWindow.h"
#include "drive/VirtualDisplay.h"
#include "sheet/Sheet.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <iostream>

using namespace corvane;

namespace {

// The keys are what the user types as SHEET. One entry here serves the argument check, the lookup
// and the usage text, which lists the names in the map's sorted order.
const std::map<std::string, void (*)(sheet::Sheet&)> Sheets = {
    {"phones", sheet::Phones},
    {"phone-finishes", sheet::PhoneFinishes},
    {"phone-cameras", sheet::PhoneCameras},
    {"boxes", sheet::Boxes},
    {"families", sheet::Families},
    {"headphones", sheet::Headphones},
};

std::string Usage() {
    std::string usage = "usage: corvane-sheet SHEET FILE.png [YAW]\n"
                        "       corvane-sheet SHEET --fps [CELL]\nsheets:";
    for (const auto& [name, fill] : Sheets)
        usage += ' ' + name;
    return usage;
}

// The properties go in before setSource(), because they are applied while the root object is
// created. A local file loads at once, so the status can be checked on the next line.
void Open(QQuickView& window, QSize size, const QVariantMap& properties) {
    window.resize(size);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setInitialProperties(properties);
    window.setSource(QUrl::fromLocalFile(SHEET_QML));
    if (window.status() != QQuickView::Ready)
        throw std::runtime_error("cannot load " SHEET_QML);
    window.show();
}

// Cells and captions run in parallel, one of each per Cell() call. The cast is unchecked, so a
// sheet's children must all be DeviceModels.
void Photograph(sheet::Sheet& sheet, const QString& file, float yaw) {
    QStringList captions;
    for (const std::string& caption : sheet.captions)
        captions += QString::fromStdString(caption);
    // The yaw is added to the angle that the sheet chose, so 0 leaves each model as it was posed.
    for (Node* cell : sheet.Children()) {
        Object3D& turntable = static_cast<ui::DeviceModel*>(cell)->turntable;
        turntable.SetYaw(turntable.Yaw() + yaw);
    }
    // Rounds up, so that a last row with gaps still gets its height: 13 cells in 5 columns give 17
    // / 5 = 3 rows, 10 cells give 14 / 5 = 2.
    const int rows = (sheet.ChildCount() + sheet.columns - 1) / sheet.columns;
    QQuickView window;
    Open(window, {sheet.columns * sheet.cellWidth, rows * sheet.cellHeight},
         {{"captions", captions}, {"columns", sheet.columns}});
    // Grabbing earlier would miss cells that are not ready yet. WaitForMoreEvents sleeps between
    // events instead of spinning.
    while (window.rootObject()->property("ready").toInt() < captions.size())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!window.grabWindow().save(file))
        throw std::runtime_error("cannot write " + file.toStdString());
}

/// Frames a second of a live view, as large as the workshop's, in a window of the default size.
double FrameRate(sheet::Sheet& sheet, int cell) {
    // These frames are drawn but not timed, which keeps the costs of starting up out of the
    // result.
    constexpr int WarmUp = 10;
    constexpr int Frames = 240;
    Object3D& turntable = static_cast<ui::DeviceModel*>(sheet.Children().at(cell))->turntable;
    QQuickView window;
    Open(window, platform::GameWindow::DefaultSize, {{"live", QString::number(cell)}});
    int drawn = 0;
    // A plain int will do: under the basic render loop, which main() selects, frames are swapped
    // on this same thread.
    QObject::connect(&window, &QQuickView::frameSwapped, [&drawn] { ++drawn; });
    QElapsedTimer clock;
    for (int frame = 0; frame < WarmUp + Frames; ++frame) {
        if (frame == WarmUp)
            clock.start();
        // 360 / 240 is 1.5 degrees a frame, so the timed frames make one full turn and each has
        // something new to draw.
        turntable.SetYaw(turntable.Yaw() + 360.0f / Frames);
        Runtime::Current().Tick(1.0f / 60);
        platform::NodeItem::SyncChanged();
        // Waits for a swap after each step, so that no two steps merge into one drawn frame.
        const int before = drawn;
        while (drawn == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The clock counts milliseconds: 240 frames in 4000 ms are 60 a second.
    return 1000.0 * Frames / double(clock.elapsed());
}

} // namespace

int main(int argc, char** argv) try {
    // The count is tested first, since argv[1] may not exist. The usage text travels as an
    // exception to the handler below, which prints it and returns 1.
    if (argc < 3 || argc > 4 || !Sheets.contains(argv[1]))
        throw std::invalid_argument(Usage());
    const QString output = argv[2];
    // A cell index with --fps, otherwise a yaw in degrees. Text that is no number becomes 0.
    const int number = argc > 3 ? QString(argv[3]).toInt() : 0;
    const drive::VirtualDisplay display(1280, 2400);
    const QTemporaryDir folder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    // Qt reads these variables as it starts, so they must be set before the application is
    // constructed. The idle time of 0 removes a pause before each update that would lower the
    // frame rate.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("LC_ALL", "C.UTF-8");
    QGuiApplication application(argc, argv);
    platform::GameWindow::RegisterTypes();

    PlatformServices services = platform::DesktopServices(folder.path().toStdString(), {});
    // A constant seed, so that what is drawn from it repeats from run to run.
    services.seed = 3;
    Runtime runtime(std::move(services));
    data::CorvaneData data;
    data.Init();
    runtime.LoadScene([] { return std::make_unique<sheet::Sheet>(); });
    auto& sheet = static_cast<sheet::Sheet&>(*runtime.Scene());
    Sheets.at(argv[1])(sheet);
    if (output == "--fps")
        std::cout << FrameRate(sheet, number) << " fps\n";
    else
        Photograph(sheet, output, float(number));
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
