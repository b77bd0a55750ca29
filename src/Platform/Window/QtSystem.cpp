/*
 * Answers the engine's questions about the system through Qt; language and decimal separator both
 * go through Locale(), so a subclass that overrides it changes the two together.
 */
#include "Platform/Window/QtSystem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QUrl>

namespace corvane::platform {

std::string QtSystem::Language() const {
    return Locale().name().toStdString();
}

std::string QtSystem::DecimalSeparator() const {
    return Locale().decimalPoint().toStdString();
}

std::int64_t QtSystem::Now() const {
    return QDateTime::currentSecsSinceEpoch();
}

// The offset is that of this moment, so it shifts with daylight saving time.
int QtSystem::UtcOffset() const {
    return QDateTime::currentDateTime().offsetFromUtc();
}

void QtSystem::OpenUrl(const std::string& url) {
    if (!url.empty())
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtSystem::Quit() {
    QCoreApplication::quit();
}

} // namespace corvane::platform
