// Tells QML whether there is a scene to draw, so that a reload builds all its items afresh.
#pragma once

#include "Engine/Tracked.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvane::platform {

class SceneState : public QObject, public Tracked {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded MEMBER loaded_ NOTIFY loadedChanged)

public:
    SceneState();

signals:
    void loadedChanged();

private:
    void SetLoaded(bool loaded);

    bool loaded_;
};

} // namespace corvane::platform
