import QtQuick
import Dornel.Platform

TextFieldLogic {
    id: root

    property int align: digitsOnly ? Qt.AlignHCenter : Qt.AlignRight
    // Until something is typed, the caret waits just before the placeholder instead of touching or crossing it:
    // a centred placeholder keeps its place and the caret moves in, an aligned one makes way for the caret.
    readonly property real caretGap: 14
    readonly property real caretInset: waiting && align === Qt.AlignHCenter ? hintMargin : 0
    readonly property real hintMargin: Math.max(0, (hint.width - hint.implicitWidth) / 2 - caretGap)
    readonly property real hintShift: waiting && align === Qt.AlignRight ? caretGap : 0
    readonly property bool waiting: text === "" && placeholder !== ""

    implicitHeight: Theme.touch
    implicitWidth: 600
    input: input

    Plate {
        anchors.fill: parent
        color: root.interactable ? Theme.ivory : Theme.sand
        radius: 30
        rim: 5
        rimColor: input.activeFocus ? Theme.turquoise : Theme.darkGold
        sunken: true
    }
    Label {
        id: hint
        align: root.align
        anchors.fill: parent
        anchors.leftMargin: 34
        anchors.rightMargin: 34 + root.hintShift
        color: Theme.fadedInk
        opacity: 0.7
        text: root.placeholder
        visible: root.text === ""
        weight: Font.Medium
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 34 + (root.placeholderRightToLeft ? 0 : root.caretInset)
        anchors.rightMargin: 34 + (root.placeholderRightToLeft ? root.caretInset : 0)
        clip: true
        color: Theme.ink
        enabled: root.interactable
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyText
        font.weight: Font.Medium
        horizontalAlignment: root.caretInset > 0 ? (root.placeholderRightToLeft ? Qt.AlignRight : Qt.AlignLeft) : root.align
        inputMethodHints: root.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        maximumLength: root.maxLength
        text: root.text
        verticalAlignment: Text.AlignVCenter

        onAccepted: root.submit()
        onTextEdited: root.edit(text)
    }
}
