import QtQuick
import Dornel.Platform

TestStoreSheetLogic {
    id: root
    anchors.fill: parent
    cancelButton: cancel
    objectName: "testStore"
    payButton: pay
    visible: false

    Scrim {
    }
    Plate {
        color: "white"
        height: 760
        radius: 56
        width: parent.width
        y: parent.height - height + radius

        Column {
            spacing: Theme.gap
            width: parent.width
            y: 56

            Line {
                fontSize: Theme.titleText
                objectName: "title"
                text: "فروشگاه آزمایشی"
                weight: Font.Black
            }
            Line {
                color: Theme.red
                objectName: "notice"
                text: "این خرید واقعی نیست و پولی پرداخت نمی‌شود."
            }
            Line {
                color: Theme.fadedInk
                objectName: "product"
                text: root.product
            }
            Line {
                fontSize: Theme.hugeText
                objectName: "price"
                text: root.price
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.margin

                Button {
                    id: cancel
                    color: Theme.leave
                    objectName: "cancel"
                    text: "انصراف"
                }
                Button {
                    id: pay
                    objectName: "pay"
                    text: "پرداخت آزمایشی"
                }
            }
        }
    }

    component Line: Label {
        color: Theme.ink
        width: parent.width
    }
}
