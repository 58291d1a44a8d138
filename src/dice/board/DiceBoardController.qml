import QtQuick
import Dornel.Platform
import Dornel.Dice

// It takes any height from 940 up: the tray gives way first, then the folded rows.
DiceBoardControllerLogic {
    id: root

    // Where the kept dice's rows begin.
    readonly property real feltTop: rows.y

    bankButton: bank
    blockObject: blocker
    cup: cup
    diceItems: [die0, die1, die2, die3, die4, die5]
    dicePlaces: [place0, place1, place2, place3, place4, place5]
    gameUiLadderViewController: ladderView
    implicitHeight: 1060 + (parent ? Math.max(0, parent.height - 1920) / 2 : 0)
    implicitWidth: 1080
    infoButton: plainInfo
    infoWithoutUntumbikButton: ladderInfo
    messageObject: message
    messageTransform: message
    objectName: "board"
    powerUpManager: powerUps
    ruleScoreController: rows

    TableTop {
        id: table
        anchors.fill: parent
    }
    RuleScoreController {
        id: rows
        maximumHeight: table.felt.height - 190
        width: table.felt.width - 24
        x: table.felt.x + 12
        y: table.felt.y + 12
    }
    Item {
        id: tray
        anchors.top: rows.bottom
        anchors.topMargin: Math.min(40, room / 10)
        height: room - 2 * anchors.topMargin
        width: table.felt.width - 60
        x: table.felt.x + 30

        readonly property real room: table.felt.y + table.felt.height - rows.y - rows.height

        Picture {
            anchors.centerIn: parent
            art: "board/medallion"
            height: 600
            opacity: 0.18
            scale: Math.min(1, (tray.room - 24) / height)
            width: 600
        }
        Place {
            id: place0
            across: 0
            down: 0.22
            rotation: -7

            DiceItem {
                id: die0
                name: "die0"
            }
        }
        Place {
            id: place1
            across: 0.2
            down: 0.86
            rotation: 5

            DiceItem {
                id: die1
                name: "die1"
            }
        }
        Place {
            id: place2
            across: 0.4
            down: 0.06
            rotation: 8

            DiceItem {
                id: die2
                name: "die2"
            }
        }
        Place {
            id: place3
            across: 0.6
            down: 0.94
            rotation: -4

            DiceItem {
                id: die3
                name: "die3"
            }
        }
        Place {
            id: place4
            across: 0.8
            down: 0.36
            rotation: 6

            DiceItem {
                id: die4
                name: "die4"
            }
        }
        Place {
            id: place5
            across: 1
            down: 0.08
            rotation: -8

            DiceItem {
                id: die5
                name: "die5"
            }
        }
    }
    Item {
        id: controls
        anchors.bottom: parent.bottom
        height: table.consoleHeight
        width: parent.width

        Well {
            id: plainFrame
            anchors.fill: powerUps
            anchors.margins: -6
            color: Theme.darkWalnut
        }
        Item {
            id: ladderFrame
            anchors.fill: powerUps
            visible: false

            Well {
                anchors.fill: parent
                anchors.leftMargin: 46
                anchors.margins: -6
                anchors.rightMargin: 46
                color: Theme.darkWalnut
            }
            InfoButton {
                id: ladderInfo
                x: plainInfo.x - ladderFrame.x
                y: plainInfo.y - ladderFrame.y
            }
        }
        PowerUpManager {
            id: powerUps
            height: 210
            width: 480
            x: 24
            y: 54
        }
        InfoButton {
            id: plainInfo
            x: 12
            y: -48
        }
        BankButton {
            id: bank
            x: 524
            y: 46
        }
        CupController {
            id: cup
            x: 806
            y: -50
        }
    }
    GameUiLadderViewController {
        id: ladderView
        newBg: ladderFrame
        oldBg: plainFrame
        oldInfoButton: plainInfo
        untumbikPowerup: powerUps.untumbikPowerUp
    }
    Item {
        x: 410
        y: root.height - 16

        Panel {
            id: message
            color: Theme.tile
            height: 236
            visible: false
            width: 790
            x: -width / 2
            y: 820 - height / 2

            DieFace {
                anchors.verticalCenter: parent.verticalCenter
                height: 110
                rotation: 12
                value: 5
                width: 110
                x: parent.width - 160
            }
            Label {
                anchors.fill: parent
                anchors.margins: 30
                anchors.rightMargin: 180
                fontSize: Theme.buttonText
                objectName: "boardMessage"
                text: root.messageText
                wrap: true
            }
        }
    }
    PointerArea {
        id: blocker
        anchors.fill: parent
        objectName: "boardBlocker"
        visible: false
    }

    component InfoButton: IconButton {
        icon: "icons/help"
        objectName: "powerUpInfo"
        width: 76
    }
    // Where a die lands, in fractions of the tray.
    component Place: Item {
        required property real across
        required property real down

        height: 132
        scale: 1 + 0.1 * Math.min(1, (parent.height - height) / 200)
        width: 132
        x: across * (parent.width - width)
        y: down * (parent.height - height)
    }
}
