import QtQuick

// The company's money, followers and research points, for the `trailing` end of any screen's header.
Row {
    property bool followers: true

    spacing: 6

    AmountPill { bind: "/balances/money"; kind: "money" }
    AmountPill { bind: "/balances/followers"; kind: "followers"; visible: parent.followers }
    AmountPill { bind: "/balances/research"; kind: "research" }
}
