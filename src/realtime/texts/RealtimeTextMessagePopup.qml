import QtQuick
import Dornel.Platform
import Dornel.Realtime

RealtimeTextMessagePopupLogic {
    id: root

    height: 130
    messageRtlText: label
    objectName: "bubble"
    popupAnimation: animation
    transformOrigin: Item.TopRight
    width: 460

    RealtimeTextMessageAnimationPopup {
        id: animation
        signal hide
        onHide: leaving.start()
    }
    Panel {
        anchors.fill: parent
        color: Theme.ivory
        radius: 48
    }
    Picture {
        art: "ui/bubble_tail"
        height: 37
        width: 54
        x: root.width - 87
        y: -27
    }
    Label {
        id: label
        anchors.fill: parent
        anchors.margins: 20
        anchors.topMargin: 12
        color: Theme.ink
        fontSize: Theme.buttonText
        objectName: "bubbleText"
        weight: Font.Black
    }
    NumberAnimation on scale  {
        duration: 350
        easing.type: Easing.OutBack
        from: 0
        to: 1
    }
    NumberAnimation {
        id: leaving
        duration: animation.hideSeconds * 1000
        easing.type: Easing.InBack
        property: "scale"
        target: root
        to: 0
    }
}
