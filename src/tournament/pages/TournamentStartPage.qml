import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Tournament

TournamentStartPageLogic {
    id: root

    // From 0, with the cards off screen, to 1.
    property real entered: animator.show ? 1 : 0

    animator: animator
    closeTime: 0.3
    isTemplate: false
    keyBinded: false
    objectName: "TournamentStartPage"
    playerUserCard: player
    rivalUserCard: rival
    title: banner
    tournamentNameText: name
    visible: false

    Behavior on entered  {
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutBack
        }
    }

    Animations {
        id: animator
        property bool show
    }
    Backdrop {
        opacity: root.shown ? 1 : 0

        Behavior on opacity  {
            enabled: animator.show
            NumberAnimation {
                duration: Theme.normal
            }
        }
    }
    Spinner {
        anchors.centerIn: parent
        visible: root.shown && !animator.show
    }
    Item {
        anchors.centerIn: parent
        visible: root.entered > 0

        Rays {
            anchors.centerIn: parent
            opacity: root.entered
            width: 1300
        }
        UserCard {
            id: player
            objectName: "playerCard"
            x: 290 - width / 2 + 700 * (1 - root.entered)
            y: -height / 2
        }
        UserCard {
            id: rival
            objectName: "rivalCard"
            x: -290 - width / 2 - 700 * (1 - root.entered)
            y: -height / 2
        }
        Picture {
            anchors.centerIn: parent
            art: "events/versus"
            height: 220
            rotation: 180 * (1 - root.entered)
            scale: root.entered
            width: 220
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            fontSize: Theme.titleText
            objectName: "challenge"
            opacity: root.entered
            text: "رکورد بزن و بالا برو!"
            y: 400
        }
    }
    Ribbon {
        id: banner
        visible: false
        width: 960
        x: (root.width - width) / 2
        y: root.height / 2 - 640

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: "icons/trophy"
            height: 200
            width: 200
            y: -180
            z: -1
        }
        Label {
            id: name
            anchors.horizontalCenter: parent.horizontalCenter
            fontSize: 66
            height: parent.height * 0.78
            objectName: "tournamentName"
            weight: Font.Black
            width: parent.width * 0.68
        }
    }
}
