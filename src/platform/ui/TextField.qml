import QtQuick
import Dornel.Platform

TextFieldLogic {
    id: root

    property int align: digitsOnly ? Qt.AlignHCenter : Qt.AlignRight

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
        align: root.align
        anchors.fill: input
        color: Theme.fadedInk
        opacity: 0.7
        text: root.placeholder
        visible: root.text === ""
        weight: Font.Medium
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 34
        anchors.rightMargin: 34
        clip: true
        color: Theme.ink
        enabled: root.interactable
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyText
        font.weight: Font.Medium
        horizontalAlignment: root.align
        inputMethodHints: root.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        maximumLength: root.maxLength
        text: root.text
        verticalAlignment: Text.AlignVCenter

        onAccepted: root.submit()
        onTextEdited: root.edit(text)
    }
}
