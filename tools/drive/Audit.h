// Looks over the front screen or popup for what a player would call broken.
#pragma once

#include <QQuickItem>

namespace corvane::drive {

/// One line for each cut-off or overlapping text, raw text key, unknown icon and target too small to touch.
QStringList Audit(QQuickItem& root);

} // namespace corvane::drive
