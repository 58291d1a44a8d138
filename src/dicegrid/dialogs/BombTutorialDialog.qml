import QtQuick
import Dornel.Platform
import Dornel.DiceGrid

BombTutorialDialogLogic {
    id: root
    animator: animator
    closeButton: understood
    isTemplate: false
    objectName: "BombTutorialDialog"
    visible: false

    Animations {
        id: animator

        property bool show
    }
    DialogFrame {
        closeButton.visible: false
        shown: animator.show
        title: "بمب!"

        Item {
            height: tiles.height
            width: parent.width

            Grid {
                id: tiles
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                spacing: 12

                Repeater {
                    model: 9

                    GridTile {
                        required property int index

                        color: index === 4 ? Theme.saffron : Theme.blue
                        height: 120
                        width: 170
                    }
                }
            }
            Picture {
                anchors.centerIn: parent
                art: "grid/bomb_armed"
                height: 200
                width: 200

                Pulse on scale  {
                    peak: 1.15
                    running: root.visible
                }
            }
        }
        Label {
            color: Theme.ink
            colorSpans: true
            height: 220
            objectName: "message"
            text: "با ثبت در این خانه بمب می‌ترکه و خودش و خانه‌های دورش، اگر لایه‌ای زیرشون باشه، به <em>لایه‌ی بعد</em> می‌رن تا دوباره ازشون امتیاز بگیری."
            width: parent.width
            wrap: true
        }
        Button {
            id: understood
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "close"
            text: "فهمیدم"
        }
    }
}
