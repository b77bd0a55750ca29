// Hands freed memory back to the system once a screen's items are gone.
#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace corvane::platform {

/// The allocator keeps what a closed screen freed, its 3D views' among them, for the next allocation; a
/// second after the last screen closes, what lies free is returned.
class Memory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Memory();

    /// Called when a screen's items are destroyed. Their textures are freed with the next frame.
    Q_INVOKABLE void screenClosed();

private:
    QTimer settle_;
};

/// Has the allocator map each block of 256 kB or more on its own, so that freeing it hands it back at once.
/// Textures, meshes and the renderer's buffers are such blocks; glibc would otherwise raise that threshold as
/// they come and go, and then keep them in its heaps.
void MapLargeBlocksApart();

} // namespace corvane::platform
