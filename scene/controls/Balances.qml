import QtQuick

// The company's money, followers and research points, for the `trailing` end of any screen's header.
Row {
    property bool followers: true

    spacing: 6

    AmountPill { bind: "/game/currencies/money"; kind: "money" }
    AmountPill { bind: "/game/currencies/followers"; kind: "followers"; visible: parent.followers }
    AmountPill { bind: "/game/currencies/research"; kind: "research" }
}
