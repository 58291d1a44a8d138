import QtQuick
import Dornel.Platform
import Dornel.Progression

CollectionCoverItemLogic {
    id: root

    readonly property bool offersWildCard: convertButton.interactable && !complete

    animator: animator
    cardProgress: cardProgress
    convertButton: convertButton
    frameTransform: card
    height: 450
    iconImage: iconImage
    minLevelText: minLevelText
    nameText: nameText
    progressText: progressText
    selectButton: selectButton
    width: 476

    Animations {
        id: animator

        signal celebrate

        onCelebrate: sparks.Play()
    }
    Plate {
        anchors.fill: parent
        color: Theme.green
        objectName: "selectedFrame"
        radius: 52
        rim: 6
        rimColor: Theme.lightGold
        visible: root.selected
    }
    Panel {
        id: card
        anchors.fill: parent
        color: !root.complete ? Theme.slate : root.special ? Theme.purple : Theme.tile
        rimColor: root.complete ? Theme.saffron : Theme.grey
        shadow: 6

        Picture {
            anchors.centerIn: iconImage
            art: "effects/rays"
            height: 320
            opacity: 0.6
            visible: root.complete
            width: 320
        }
        Label {
            id: nameText
            color: root.complete ? Theme.lightGold : Theme.ivory
            height: 70
            objectName: "name"
            weight: Font.Black
            width: parent.width - 2 * x
            x: 110
            y: 14
        }
        Picture {
            id: iconImage
            anchors.horizontalCenter: parent.horizontalCenter
            grey: !root.complete
            height: 250
            objectName: "icon"
            opacity: root.belowMinLevel ? 0.55 : 1
            scale: selectButton.down || convertButton.down ? 0.94 : 1
            width: 250
            y: 84
        }
        Picture {
            art: "icons/star"
            height: 84
            objectName: "special"
            visible: root.special
            width: 84
            x: parent.width - width - 20
            y: 18
        }
        Item {
            id: footer
            height: 72
            width: parent.width - 2 * x
            x: 48
            y: parent.height - height - 34

            Slider {
                id: cardProgress
                anchors.fill: parent
                visible: !root.complete && !root.belowMinLevel

                Label {
                    id: progressText
                    anchors.fill: parent
                    objectName: "progress"
                    reversedGroups: true
                    weight: Font.Black
                }
            }
            Well {
                anchors.fill: parent
                color: Theme.night
                radius: height / 2
                visible: root.belowMinLevel

                Label {
                    id: minLevelText
                    anchors.fill: parent
                    objectName: "minLevel"
                }
                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    art: "icons/lock"
                    height: 92
                    width: 92
                    x: parent.width - width
                }
            }
            Plate {
                anchors.fill: parent
                color: root.selected ? Theme.green : Theme.blue
                gloss: true
                lip: root.selected ? 0 : 7
                radius: height / 2
                visible: root.complete

                Label {
                    fontSize: 38
                    height: parent.height - parent.lip
                    text: root.selected ? "انتخاب شده" : "انتخاب"
                    weight: Font.Black
                    width: parent.width
                }
                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    art: "icons/check"
                    height: 56
                    visible: root.selected
                    width: 56
                    x: parent.width - width - 16
                }
            }
        }
        Plate {
            color: Theme.purple
            gloss: true
            height: 104
            lip: 6
            radius: 52
            rim: 4
            rimColor: Theme.lightGold
            visible: root.offersWildCard
            width: 104
            x: parent.width - width - 26
            y: 190

            Picture {
                anchors.centerIn: parent
                art: "icons/plus"
                height: 60
                width: 60
            }

            Pulse on scale  {
                peak: 1.14
                running: root.offersWildCard && root.visible
            }
        }
    }
    BareButton {
        id: selectButton
        anchors.fill: parent
        interactable: !root.selected
        objectName: "equip"
        visible: root.complete
    }
    BareButton {
        id: convertButton
        anchors.fill: parent
        objectName: "addWildCards"
        visible: root.offersWildCard
    }
    Burst {
        id: sparks
        anchors.centerIn: parent
    }
}
