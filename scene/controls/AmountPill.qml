import QtQuick

// One of the company's balances in a header. It keeps its width while the figure changes.
Panel {
    property alias kind: amount.kind
    property alias bind: amount.bind

    implicitWidth: 92
    implicitHeight: 32
    radius: height / 2

    Amount {
        id: amount
        anchors { fill: parent; leftMargin: 10; rightMargin: 8 }
    }
}
