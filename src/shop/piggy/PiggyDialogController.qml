import QtQuick
import Dornel.Platform
import Dornel.Shop

PiggyDialogControllerLogic {
    id: root
    breakPiggyAnimator: breaking.animator
    buyButton: buy
    claimButton: breaking.claimButton
    clip1: "piggy_drums"
    clip2: "piggy_melody"
    closePiggyButton: frame.closeButton
    infoButton: info
    objectName: "PiggyDialogController"
    unloadButton: unload

    DialogFrame {
        id: frame
        closeButton.visible: !root.endedFull
        shown: root.shown && !root.explaining
        title: "قلک"
        visible: !breaking.visible

        Well {
            color: Theme.deep
            height: 540
            width: parent.width

            Rays {
                anchors.centerIn: parent
                opacity: root.full ? 0.9 : 0.35
                width: 530
            }
            Picture {
                anchors.centerIn: parent
                art: root.full ? "shop/piggy_full" : "shop/piggy"
                height: 450
                width: 520
            }
            DiscountBadge {
                height: 72
                label.text: root.discountText
                x: 16
                y: 28
            }
            IconButton {
                id: info
                icon: "icons/help"
                objectName: "info"
                visible: !root.endedFull
                width: 100
                x: parent.width - width - 20
                y: 20
            }
            CountdownTag {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 68
                label.text: root.piggyTimerText
                visible: root.timerRuns
                y: parent.height - 54
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Label {
                color: Theme.ink
                fontSize: Theme.hugeText
                height: 110
                objectName: "amount"
                text: root.currentAmount
                weight: Font.Black
            }
            Picture {
                art: "shop/ruby_die"
                height: 100
                width: 100
            }
        }
        Item {
            height: 116
            width: parent.width

            PiggyBar {
                id: bar
                height: 52
                value: root.progress
                width: parent.width - 2 * x
                x: 30
            }
            Mark {
                amount: root.minAmount
                objectName: "minAmount"
                x: bar.x + bar.width * root.threshold
            }
            Mark {
                amount: root.maxAmount
                objectName: "maxAmount"
                x: bar.x + bar.width - 8
            }
        }
        Label {
            color: Theme.ink
            fontSize: 38
            objectName: "hint"
            text: root.endedFull ? "وقت قلک تموم شد! بشکنش یا خالیش کن." : buy.interactable ? "قلک رو بشکن و همه‌ی تاس‌هاش رو بردار!" : "بازی کن تا قلک به نشانه برسه و بتونی بشکنیش."
            width: parent.width
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Button {
                id: unload
                color: Theme.leave
                objectName: "unload"
                text: "خالیش کن"
                visible: root.endedFull
            }
            BareButton {
                id: buy
                height: Theme.touch
                objectName: "buy"
                width: 440

                PriceTag {
                    anchors.fill: parent
                    color: buy.interactable ? Theme.green : Theme.grey
                    label.text: root.priceText
                }
            }
        }
    }
    PiggyMainAnimationController {
        id: breaking
        amount: root.currentAmount
        anchors.fill: parent
        full: root.full
        opacity: frame.opacity
    }

    component Mark: Item {
        id: mark

        property int amount

        height: 116
        width: 8

        Plate {
            color: Theme.red
            height: 68
            radius: 4
            width: 8
            y: -8
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.ink
            fontSize: Theme.smallText
            text: mark.amount
            y: 62
        }
    }
}
