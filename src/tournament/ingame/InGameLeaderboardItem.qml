import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social
import Dornel.Tournament

InGameLeaderboardItemLogic {
    id: root

    readonly property string medal: ["gold", "silver", "bronze"][rank.text - 1] ?? ""
    // How far the tap area reaches past the row, into the gaps between rows.
    property real tapMargin

    avatar: avatar
    bgImage: others
    bgImageGreen: own
    objectName: own.visible ? "myLeaderboardRow" : "leaderboardRow"
    positionText: rank
    scoreText: score

    Plate {
        id: others
        anchors.fill: parent
        color: Theme.deep
        lip: 5
        radius: 22
    }
    Plate {
        id: own
        anchors.fill: parent
        color: Theme.green
        gloss: true
        lip: 5
        radius: 22
        rim: 4
        rimColor: Theme.lightGold
        visible: false
    }
    Picture {
        art: root.medal && "icons/medal_" + root.medal
        height: root.height
        width: 72
        x: root.width - width - 4
        y: 1
    }
    Label {
        id: rank
        fontSize: Theme.smallText
        height: root.height - 5
        objectName: "rank"
        weight: Font.Black
        width: 64
        x: root.width - width - 8
    }
    Avatar {
        id: avatar
        height: width
        nameText: name
        showsLevel: false
        width: root.height - 10
        x: rank.x - width - 6
        y: 2
    }
    Label {
        id: name
        align: Qt.AlignRight
        fontSize: Theme.tinyText
        height: root.height - 5
        objectName: "name"
        width: avatar.x - x - 10
        x: score.x + score.width + 6
    }
    Label {
        id: score
        align: Qt.AlignLeft
        color: Theme.lightGold
        fontSize: Theme.smallText
        height: root.height - 5
        objectName: "score"
        weight: Font.Black
        width: Math.min(implicitWidth, 130)
        x: 16
    }
    Item {
        height: root.height + 2 * root.tapMargin
        width: root.width
        y: -root.tapMargin

        ProfileInGameLeaderboardItemClickController {
            avatar: avatar
            objectName: "openProfile"
        }
    }
}
