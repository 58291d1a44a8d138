import QtQuick
import Dornel.Platform
import Dornel.App

// Everything scales with its width.
UserCardLogic {
    id: root

    property alias color: panel.color
    property bool showsScore: true
    readonly property real unit: width / 400

    avatar: avatar
    implicitHeight: 500 * unit
    implicitWidth: 400
    objectName: "userCard"
    scoreText: scoreText

    Panel {
        id: panel
        anchors.fill: parent
        color: Theme.tile
    }
    Picture {
        anchors.centerIn: avatar
        art: "effects/glow"
        height: width
        opacity: 0.35 + 0.65 * root.winnerScale
        width: 370 * root.unit
    }
    Avatar {
        id: avatar
        anchors.horizontalCenter: parent.horizontalCenter
        nameText: nameText
        width: 240 * root.unit
        y: (scoreWell.visible ? 44 : 84) * root.unit
    }
    Label {
        id: nameText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: avatar.bottom
        fontSize: Theme.bodyText * root.unit
        height: 80 * root.unit
        objectName: "name"
        width: 350 * root.unit
    }
    Well {
        id: scoreWell
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: nameText.bottom
        color: Theme.night
        height: 88 * root.unit
        visible: root.showsScore && scoreText.text !== ""
        width: 320 * root.unit

        Label {
            id: scoreText
            anchors.fill: parent
            color: Theme.lightGold
            fontSize: Theme.titleText * root.unit
            objectName: "score"
            weight: Font.Black
        }
    }
    Badge {
        color: Theme.purple
        icon: "icons/star"
        objectName: "highScore"
        text: "رکورد جدید"
        unfolded: root.highScoreScale
        y: root.height - height * 0.5
    }
    Badge {
        color: Theme.green
        icon: "icons/crown"
        objectName: "winner"
        text: "برنده"
        unfolded: root.winnerScale
    }
    Badge {
        color: Theme.red
        icon: "icons/flag"
        objectName: "gaveUp"
        text: "تسلیم شد"
        unfolded: root.giveUpScale
    }

    component Badge: Plate {
        id: badge

        property alias icon: picture.art
        property alias text: caption.text
        property real unfolded

        anchors.horizontalCenter: parent.horizontalCenter
        gloss: true
        height: width * 0.25
        radius: height / 2
        rim: 4
        rimColor: Theme.saffron
        shadow: 6
        visible: unfolded > 0
        width: parent.width * 0.78
        y: -height * 0.55

        Picture {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            height: width
            width: badge.height * 0.72
            x: badge.width - width * 1.35
        }
        Label {
            id: caption
            fontSize: badge.height * 0.5
            height: badge.height
            weight: Font.Black
            width: picture.x - x
            x: badge.height * 0.3
        }

        transform: Scale {
            origin.y: badge.height / 2
            yScale: badge.unfolded
        }
    }
}
