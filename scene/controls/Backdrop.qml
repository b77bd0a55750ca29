import QtQuick

// The opaque ground of a screen.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.background }
        GradientStop { position: 0.45; color: Theme.backgroundLight }
        GradientStop { position: 1; color: Theme.background }
    }

    Shield {}
}
