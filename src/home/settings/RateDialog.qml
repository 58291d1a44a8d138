import QtQuick
import Dornel.Platform
import Dornel.Home

RateDialogLogic {
    id: root
    closeButton: frame.closeButton
    objectName: "RateDialog"
    slider: slider
    submitButton: submitButton

    DialogFrame {
        id: frame
        shown: root.shown
        title: "نظرت چیه؟"

        Picture {
            art: "brand/emblem"
            height: 340
            width: parent.width
        }
        Label {
            color: Theme.ink
            objectName: "message"
            text: "از بازی خوشت اومده؟ با امتیازت کمک کن بهترش کنیم!"
            width: parent.width
            wrap: true
        }
        SliderLogic {
            id: slider
            anchors.horizontalCenter: parent.horizontalCenter
            height: 170
            maxValue: 5
            objectName: "stars"
            wholeNumbers: true
            width: 750

            Repeater {
                model: 5

                Picture {
                    required property int index

                    art: index < slider.value ? "icons/star" : "icons/star_empty"
                    height: 150
                    scale: index < slider.value ? 1 : 0.8
                    width: 150
                    x: index * width

                    Behavior on scale  {
                        NumberAnimation {
                            duration: Theme.normal
                            easing.type: Easing.OutBack
                        }
                    }
                }
            }
        }
        Button {
            id: submitButton
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "submit"
            text: "ثبت امتیاز"
            width: 460
        }
    }
}
