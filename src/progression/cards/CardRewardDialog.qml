import QtQuick
import Dornel.Platform
import Dornel.Progression

CardRewardDialogLogic {
    id: root
    animationHandler: packRow
    cardHolders: [holder0, holder1, holder2, holder3, holder4, holder5, holder6, holder7, holder8]
    closeButton: done
    closeObject: done
    defaultResourceItem: "PrizeItem"
    initialSpawnHolder: arrival
    objectName: "CardRewardDialog"

    // Rows of three, each centred and filled from the right.
    component Holder: Item {
        required property int index
        readonly property int row: Math.floor(index / 3)
        readonly property int used: parent.used

        x: 300 * ((Math.min(3, used - 3 * row) - 1) / 2 - index % 3)
        y: 364 * (row - (Math.ceil(used / 3) - 1) / 2)
    }

    Celebration {
        shown: root.shown
        title: "کارت‌های تازه"

        Rays {
            anchors.centerIn: table
            opacity: 0.5
            width: 1150
        }
        Item {
            id: table

            readonly property int used: root.holdersInUse

            x: 540
            y: 850

            Holder {
                id: holder0
                index: 0
            }
            Holder {
                id: holder1
                index: 1
            }
            Holder {
                id: holder2
                index: 2
            }
            Holder {
                id: holder3
                index: 3
            }
            Holder {
                id: holder4
                index: 4
            }
            Holder {
                id: holder5
                index: 5
            }
            Holder {
                id: holder6
                index: 6
            }
            Holder {
                id: holder7
                index: 7
            }
            Holder {
                id: holder8
                index: 8
            }
        }
        CardRewardDialogAnimation {
            id: packRow
            spawnHolder: packRow
            x: 540
            y: 1620
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.lightGold
            objectName: "hint"
            text: "کارت‌ها رو جمع کن تا طرح‌های تازه باز بشن"
            visible: done.visible
            y: 1520
        }
        Button {
            id: done
            anchors.horizontalCenter: parent.horizontalCenter
            fontSize: Theme.titleText
            height: 160
            objectName: "continue"
            text: "ادامه"
            visible: false
            width: 500
            y: 1680
        }
    }
    // Outside the fade, so that a chest's packs do not blink as they change hands.
    Item {
        id: arrival
        anchors.centerIn: parent
    }
}
