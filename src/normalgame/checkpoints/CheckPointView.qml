import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.NormalGame

CheckPointViewLogic {
    id: root
    checkpointAnimationService: animations
    height: 140
    objectName: "checkPoint"
    reward: reward
    scoreText: score
    visible: false
    width: 330

    CheckpointAnimationService {
        id: animations
        checkIconObject: check
        holder: holder
        holderCanvasGroup: card

        onChecked: sparks.Play()
    }
    Item {
        id: holder
        anchors.fill: parent

        // Stays solid, so that the track does not show through a dimmed card.
        Plate {
            anchors.fill: parent
            color: Theme.night
            radius: Theme.radius
        }
        Item {
            id: card
            anchors.fill: parent

            Panel {
                anchors.fill: parent
                color: Theme.lapis
                gloss: true
                shadow: 6
            }
            ResourceItem {
                id: reward
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -6
                fontSize: Theme.smallText
                height: 140
                objectName: "reward"
                width: 120
                x: root.width - width - 14
            }
            Label {
                color: Theme.lightGold
                fontSize: Theme.tinyText
                height: 40
                objectName: "caption"
                text: "امتیاز"
                visible: score.visible
                width: score.width
                x: score.x
                y: 80
            }
            Label {
                id: score
                fontSize: Theme.titleText
                height: 76
                objectName: "score"
                weight: Font.Black
                width: reward.x - x - 6
                x: 18
                y: 16
            }
        }
        Plate {
            id: check
            color: Theme.green
            gloss: true
            height: 84
            objectName: "reached"
            radius: 42
            rim: 5
            rimColor: Theme.lightGold
            scale: 0
            shadow: 6
            visible: scale > 0
            width: 84
            x: root.width - 62
            y: -24

            Picture {
                anchors.fill: parent
                anchors.margins: 16
                art: "icons/check"
            }
        }
    }
    Burst {
        id: sparks
        anchors.centerIn: parent
        count: 20
        particleSize: 64
    }
}
