import QtQuick
import Dornel.Platform

// A heart that breaks when its player lets a turn run out.
Animations {
    id: root

    property bool broken

    height: 40
    objectName: broken ? "brokenHeart" : "heart"
    visible: false
    width: 40

    onBrokenChanged: crack.restart()

    Picture {
        anchors.fill: parent
        art: root.broken ? "score/heart_broken" : "score/heart"

        NumberAnimation on scale  {
            id: crack
            duration: Theme.slow
            easing.type: Easing.OutBounce
            from: 2.4
            running: false
            to: 1
        }
    }
}
