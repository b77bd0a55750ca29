import QtQuick
import Corvane

// Draws a `TextInput`: the name field, with its confirm button while the player types.
Bound {
    property alias placeholderKey: placeholder.key
    // A path from the node "field".
    property alias placeholderBind: placeholder.bind
    property alias maximumLength: input.maximumLength

    implicitWidth: 220
    implicitHeight: Theme.touch

    BoundField {
        id: field
        bind: "field"
        anchors.fill: parent
        onTextChanged: input.show(text)
        onFocusedChanged: if (!focused) input.focus = false

        Rectangle {
            anchors.fill: parent
            radius: Theme.controlRadius
            color: Theme.well
            border { width: 1.5; color: input.activeFocus ? Theme.accent : Theme.raised }
        }

        Label {
            id: placeholder
            when: input.displayText === ""
            anchors { fill: parent; leftMargin: input.leftPadding; rightMargin: input.rightPadding }
            size: Theme.figureSize
            color: Theme.disabled
        }

        TextInput {
            id: input

            function show(kept: string) {
                if (text === kept)
                    return;
                const fromEnd = text.length - cursorPosition;
                text = kept;
                cursorPosition = Math.max(0, kept.length - fromEnd);
            }

            anchors.fill: parent
            leftPadding: 12
            rightPadding: Theme.touch
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            enabled: field.interactable
            maximumLength: 20
            font: placeholder.font
            color: Theme.text
            selectionColor: Theme.accentDeep
            selectByMouse: true
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextEdited: {
                field.edit(text);
                show(field.text);
            }
            onActiveFocusChanged: field.setFocused(activeFocus)
            onAccepted: focus = false
            Keys.onEscapePressed: focus = false
        }
    }

    IconButton {
        bind: "confirm"
        anchors { right: parent.right; rightMargin: 5; verticalCenter: parent.verticalCenter }
        width: 30
        height: 30
        radius: 8
        tone: Button.Primary
        icon: "check"
    }
}
