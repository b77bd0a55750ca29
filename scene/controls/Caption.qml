import QtQuick

// Quiet text that explains a figure or a control.
Label {
    color: Theme.secondary
}
