import QtQuick
import Dornel.Platform
import Dornel.Progression

CollectionPageLogic {
    id: root

    // How far an overlay reaches past the page, to cover the menu's bars too.
    readonly property int overhang: 400

    block: block
    cupIndicator: cupIndicator
    cupPanel: cupPanel
    cupToggle: cupToggle
    dicePanel: dicePanel
    diceToggle: diceToggle
    infoButton: infoButton
    objectName: "collectionsPage"
    tutorialCloseButton: tutorial.closeButton
    tutorialHolder: tutorial
    tutorialParts: [tutorial.cardStep, tutorial.currencyStep, tutorial.wildCardStep]
    tutorialPrompt: prompt

    ToggleGroup {
        id: tabs
    }
    CollectionButtonToggle {
        id: diceToggle
        group: tabs
        isOn: true
        objectName: "diceTab"
        picture: root.diceTabPicture
        text: "تاس‌ها"
        x: root.width - width - Theme.gap
        y: Theme.gap
    }
    CollectionButtonToggle {
        id: cupToggle
        group: tabs
        objectName: "cupTab"
        picture: root.cupTabPicture
        text: "لیوان‌ها"
        x: diceToggle.x - width - 16
        y: Theme.gap

        Plate {
            id: cupIndicator
            color: Theme.red
            gloss: true
            height: 52
            objectName: "badge"
            radius: 26
            rim: 4
            rimColor: Theme.ivory
            visible: false
            width: 52
            x: -4
            y: -10
        }
    }
    IconButton {
        id: infoButton
        icon: "icons/info"
        objectName: "collectionInfo"
        x: 36
        y: 30
    }
    Item {
        anchors.fill: parent
        anchors.topMargin: 176

        CollectionPanel {
            id: dicePanel
            anchors.fill: parent
            objectName: "dicePanel"
        }
        CollectionPanel {
            id: cupPanel
            anchors.fill: parent
            objectName: "cupPanel"
            visible: false
        }
    }
    Layered {
        anchors.fill: parent
        sortingLayer: Layered.Tumbik
        sortingOrder: -3

        PointerArea {
            id: block
            anchors.fill: parent
            anchors.margins: -root.overhang
            objectName: "collectionBlock"
            visible: false
        }
        Item {
            id: prompt
            anchors.fill: parent
            visible: false

            PointerArea {
                anchors.fill: parent
                anchors.margins: -root.overhang

                Rectangle {
                    anchors.fill: parent
                    color: Theme.scrim
                }
            }
            Rays {
                width: 340
                x: infoButton.x + (infoButton.width - width) / 2
                y: infoButton.y + (infoButton.height - height) / 2
            }
            Picture {
                art: "icons/hand"
                height: 170
                width: 170
                x: 36
                y: 160

                Pulse on scale  {
                    peak: 1.15
                    running: prompt.visible
                }
            }
            Panel {
                height: 190
                width: 720
                x: 230
                y: 150

                Label {
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    color: Theme.ink
                    objectName: "collectionPrompt"
                    text: "اینجا بزن تا ببینی تاس و لیوان تازه را چطور به دست می‌آوری!"
                    wrap: true
                }
            }
        }
        CollectionTutorial {
            id: tutorial
            anchors.fill: parent
            anchors.margins: -root.overhang
            cardPicture: root.unknownCardPicture
            currencyPicture: dicePanel.duplicateCardIcon.source
            objectName: "collectionTutorial"
            visible: false
            wildCardPicture: dicePanel.wildCardIcon.source
        }
    }
}
