/*
 * Fills one PlatformServices with the desktop's implementations, then merges the settings files
 * into it in the order given. It leaves `audio` untouched, so a caller that wants sound sets it on
 * the returned value.
 */
#include "Platform/Window/Desktop.h"

#include "Platform/Disk/DiskFiles.h"
#include "Platform/Disk/FileSecrets.h"
#include "Platform/Local/BuiltInAdverts.h"
#include "Platform/Local/LoggedNotifications.h"
#include "Platform/Network/QtHttp.h"
#include "Platform/Window/QtSystem.h"

#include <QRandomGenerator>

namespace corvane::platform {

PlatformServices DesktopServices(const std::string& dataFolder,
                                 const std::vector<std::string>& settingsFiles) {
    PlatformServices services;
    services.files = std::make_shared<DiskFiles>(dataFolder);
    services.resources = std::make_shared<DiskResources>(ShareFolder() + "/content");
    services.system = std::make_shared<QtSystem>();
    services.http = std::make_shared<QtHttp>();
    // The secrets share the DiskFiles object, so `files` has to be set first.
    services.secrets = std::make_shared<FileSecrets>(services.files);
    services.adverts = std::make_shared<BuiltInAdverts>();
    services.notifications = std::make_shared<LoggedNotifications>();
    services.seed = QRandomGenerator::system()->generate64();
    for (const std::string& path : settingsFiles) {
        const std::optional<std::string> json = ReadFile(path);
        // A listed file is never optional: one that cannot be read ends the call, even if the
        // others would do.
        if (!json)
            throw ContentError(path, "the file is missing");
        services.settings.Merge(*json, path);
    }
    return services;
}

} // namespace corvane::platform
