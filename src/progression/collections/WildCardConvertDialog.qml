import QtQuick
import Dornel.Platform
import Dornel.Progression

WildCardConvertDialogLogic {
    id: root
    cardProgress: cardProgress
    closeButton: frame.closeButton
    convertButton: convertButton
    iconImage: iconImage
    nameText: nameText
    objectName: "WildCardConvertDialog"
    progressText: progressText
    wildCardAmountText: wildCardAmountText
    wildCardIcon: wildCardIcon
    wildCardSpendText: wildCardSpendText

    DialogFrame {
        id: frame
        shown: root.shown
        title: "کارت ویژه"

        Well {
            color: Theme.deep
            height: 480
            width: parent.width

            Label {
                color: Theme.lightGold
                text: "موجودی تو"
                weight: Font.Black
                width: 260
                x: parent.width - width - 30
                y: 28
            }
            Picture {
                id: wildCardIcon
                height: 240
                width: 260
                x: parent.width - width - 30
                y: 110
            }
            Label {
                id: wildCardAmountText
                fontSize: Theme.titleText
                height: 72
                objectName: "wildCards"
                weight: Font.Black
                width: 260
                x: wildCardIcon.x
                y: 376
            }
            Picture {
                art: "icons/back"
                height: 90
                width: 90
                x: 412
                y: 186
            }
            Label {
                id: nameText
                color: Theme.lightGold
                objectName: "name"
                weight: Font.Black
                width: 340
                x: 40
                y: 28
            }
            Picture {
                id: iconImage
                height: 260
                width: 340
                x: 40
                y: 100
            }
            Slider {
                id: cardProgress
                height: 72
                width: 340
                x: 40
                y: 376

                Label {
                    id: progressText
                    anchors.fill: parent
                    objectName: "progress"
                    reversedGroups: true
                    weight: Font.Black
                }
            }
        }
        Plate {
            color: Theme.walnut
            height: 110
            width: parent.width

            Label {
                id: wildCardSpendText
                anchors.fill: parent
                colorSpans: true
                objectName: "spend"
            }
        }
        Button {
            id: convertButton
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "convert"
            text: "اضافه کن"
            width: 460
        }
    }
}
