import QtQuick.Layouts

// One of a popup's `buttons`, which share its width equally.
Button {
    Layout.fillWidth: true
    Layout.preferredWidth: 100
    implicitHeight: Theme.touch
    lines: 2
}
