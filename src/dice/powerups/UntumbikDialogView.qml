import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.App
import Dornel.Dice

// It keeps to the upper half, so that the scoreless roll stays in sight.
UntumbikDialogViewLogic {
    id: root
    bankButton: giveUp
    buttonDisableObject: lock
    costText: cost
    keyBinded: false
    objectName: "UntumbikDialogView"
    opacity: shown ? 1 : 0
    resourceImage: currency
    roundText: round
    scoreText: score
    timer: countdown
    timerText: timeLeft
    unTumbikAmountHolder: stock
    unTumbikAmountText: stockText
    unlimitedHolder: endless
    untumbikButton: keep
    untumbikMainHolderTransform: panel
    untumbikRemainedText: usesLeft

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.quick
        }
    }

    TickTimer {
        id: countdown
    }
    Scrim {
        opacity: 0.7
    }
    Panel {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        height: 800
        lip: 14
        radius: 56
        rim: 12
        shadow: 22
        width: 940
        y: root.height * 0.34 - height / 2

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "تومبیک!"
            y: -66
        }
        Picture {
            art: "events/tumbik_left"
            height: 270
            rotation: -9
            transformOrigin: Item.Bottom
            width: 270
            x: 72
            y: 130
        }
        Picture {
            art: "events/tumbik_right"
            height: 270
            rotation: 9
            transformOrigin: Item.Bottom
            width: 270
            x: 80
            y: 130
        }
        Well {
            height: 280
            width: 480
            x: 404
            y: 120

            Label {
                color: Theme.ink
                fontSize: Theme.smallText
                height: 70
                objectName: "warning"
                text: "این امتیازها دارد می‌سوزد!"
                width: parent.width
            }
            Label {
                id: score
                color: Theme.saffron
                fontSize: 120
                height: 140
                objectName: "atStake"
                weight: Font.Black
                width: parent.width
                y: 62
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                layoutDirection: Qt.RightToLeft
                spacing: 14
                y: 204

                Label {
                    color: Theme.fadedInk
                    objectName: "roundCaption"
                    text: root.multiplied ? "ضریب" : "دور"
                }
                Label {
                    id: round
                    color: Theme.ink
                    objectName: "roundText"
                    weight: Font.Black
                }
            }
        }
        Button {
            id: keep
            height: 170
            objectName: "keep"
            width: 828
            x: 56
            y: 432

            Label {
                id: usesLeft
                fontSize: Theme.titleText
                height: parent.height
                objectName: "usesLeft"
                weight: Font.Black
                width: 470
                x: 330
            }
            Well {
                anchors.verticalCenter: parent.verticalCenter
                color: Qt.darker(Theme.green, 2)
                height: 112
                width: 290
                x: 26

                Row {
                    anchors.centerIn: parent
                    spacing: 10

                    Picture {
                        id: currency
                        height: 92
                        width: 92
                    }
                    Label {
                        id: cost
                        fontSize: Theme.titleText
                        height: 92
                        objectName: "cost"
                        weight: Font.Black
                    }
                    Label {
                        id: timeLeft
                        fontSize: Theme.smallText
                        height: 92
                        objectName: "timeLeft"
                        width: 170
                    }
                }
            }
            Picture {
                id: endless
                art: "powerups/unlimited"
                height: 62
                objectName: "unlimited"
                width: 100
                x: -16
                y: -24
            }
            Plate {
                id: stock
                color: Theme.red
                height: 54
                radius: 27
                rim: 3
                width: stockRow.width + 44
                x: -10
                y: -26

                Row {
                    id: stockRow
                    anchors.centerIn: parent
                    layoutDirection: Qt.RightToLeft
                    spacing: 10

                    Label {
                        fontSize: Theme.tinyText
                        objectName: "stockCaption"
                        text: "موجودی"
                    }
                    Label {
                        id: stockText
                        fontSize: Theme.tinyText
                        objectName: "stock"
                    }
                }
            }
            Picture {
                id: lock
                art: "icons/lock"
                height: 90
                width: 90
                x: parent.width - 70
                y: -30
            }
        }
        Button {
            id: giveUp
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.leave
            objectName: "giveUpRound"
            text: "بی‌خیال، دور بعد"
            width: 520
            y: 624
        }
    }
}
