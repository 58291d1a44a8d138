import QtQuick
import Dornel.Platform
import Dornel.Foundation

BannerScrollLogic {
    contentParent: strip
    // At sixty frames a second the items keep up with the finger.
    dragSensitivity: 60
    eventTrigger: strip
    particle: sparkle
    snapToLeftButton: leftArrow
    snapToRightButton: rightArrow

    PointerArea {
        id: strip
        anchors.fill: parent
        stealsHorizontalDrags: true
    }
    Burst {
        id: sparkle
        anchors.centerIn: parent
    }
    StripArrow {
        id: leftArrow
    }
    StripArrow {
        id: rightArrow
        pointsRight: true
    }
}
