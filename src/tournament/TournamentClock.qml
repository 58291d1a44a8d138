import QtQuick
import Dornel.Platform
import Dornel.Tournament

TournamentClockLogic {
    id: root
    clockAnimator: animator
    implicitHeight: 72
    implicitWidth: 420
    timeText: timeText

    Animations {
        id: animator

        readonly property bool finished: state === 2
        readonly property bool running: state === 1
        property int state
    }
    Well {
        anchors.fill: parent
        color: Theme.night
        opacity: 0.85
        radius: height / 2
    }
    Picture {
        id: face
        anchors.right: parent.right
        art: animator.finished ? "icons/flag" : "icons/clock"
        height: root.height
        width: height

        SequentialAnimation on rotation  {
            alwaysRunToEnd: true
            loops: Animation.Infinite
            running: animator.running && root.visible

            PauseAnimation {
                duration: 2600
            }
            NumberAnimation {
                duration: 700
                easing.type: Easing.OutElastic
                from: 22
                to: 0
            }
        }
    }
    Label {
        id: timeText
        color: animator.running ? Theme.ivory : Theme.lightGold
        fontSize: root.height * 0.47
        height: root.height
        objectName: "time"
        width: face.x - x - 8
        x: 20
    }
}
