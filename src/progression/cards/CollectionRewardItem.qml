import QtQuick
import Dornel.Platform
import Dornel.Progression

CollectionRewardItemLogic {
    id: root
    duplicateHolder: duplicate
    duplicateImage: currency
    duplicateText: payout
    height: 334
    iconImage: cover
    nameText: name
    newObject: newMark
    objectName: "card"
    rewardHolder: face
    width: 260

    transform: Scale {
        id: turn
        origin.x: root.width / 2
    }

    NumberAnimation {
        duration: Theme.normal
        from: 0
        property: "xScale"
        running: duplicate.visible
        target: turn
        to: 1
    }
    Picture {
        id: face
        anchors.fill: parent
        art: "cards/face"

        Picture {
            id: cover
            height: width
            objectName: "cover"
            width: 196
            x: 32
            y: 36
        }
        Label {
            id: name
            color: Theme.ink
            height: 66
            objectName: "name"
            weight: Font.Black
            width: 210
            x: 25
            y: 248
        }
        Plate {
            id: newMark
            color: Theme.red
            gloss: true
            height: 62
            objectName: "new"
            rim: 4
            rimColor: Theme.lightGold
            rotation: -14
            width: 140
            x: -20
            y: -12

            Label {
                anchors.fill: parent
                fontSize: Theme.smallText
                text: "جدید!"
                weight: Font.Black
            }
            Pulse on scale  {
                peak: 1.12
                running: newMark.visible
            }
        }
    }
    Picture {
        id: duplicate
        anchors.fill: parent
        art: "cards/face_duplicate"
        objectName: "duplicate"
        visible: false

        Picture {
            id: currency
            height: width
            width: 160
            x: 50
            y: 30
        }
        Label {
            id: payout
            fontSize: Theme.buttonText
            height: 64
            objectName: "payout"
            weight: Font.Black
            width: 210
            x: 25
            y: 184
        }
        Label {
            color: Theme.ink
            height: 66
            text: "تکراری"
            weight: Font.Black
            width: 210
            x: 25
            y: 248
        }
    }
}
