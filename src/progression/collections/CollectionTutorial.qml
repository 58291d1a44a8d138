import QtQuick
import Dornel.Platform

// Three steps from a chest to a new skin. The page fades them in one after another.
Item {
    id: root

    property url cardPicture
    readonly property alias cardStep: cardStep
    readonly property alias closeButton: closeButton
    property url currencyPicture
    readonly property alias currencyStep: currencyStep
    property url wildCardPicture
    readonly property alias wildCardStep: wildCardStep

    component Step: Panel {
        id: step

        property alias art: picture.art
        property alias picture: picture.source
        property alias text: explanation.text
        property alias title: heading.text

        height: 300
        width: 960

        Picture {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            height: 210
            width: 210
            x: parent.width - width - 36
        }
        Label {
            id: heading
            align: Qt.AlignRight
            color: Theme.red
            fontSize: Theme.buttonText
            weight: Font.Black
            width: explanation.width
            x: explanation.x
            y: 26
        }
        Label {
            id: explanation
            align: Qt.AlignRight
            color: Theme.ink
            fontSize: 38
            height: 170
            width: picture.x - x - Theme.gap
            wrap: true
            x: Theme.margin
            y: 98
        }
    }

    Scrim {
    }
    PointerArea {
        anchors.fill: parent
    }
    Column {
        anchors.centerIn: parent
        spacing: 32

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "کلکسیون"
        }
        Step {
            id: cardStep
            art: "icons/tab_collections"
            picture: root.cardPicture
            text: "از صندوق‌ها کارت پیدا کن. هر ست که کامل شود، می‌توانی با آن بازی کنی."
            title: "کارت جمع کن"
        }
        Step {
            id: currencyStep
            art: "icons/retry"
            picture: root.currencyPicture
            text: "کارت‌های تکراری نوار را پر می‌کنند و هر نوار پر، یک کارت ویژه می‌دهد."
            title: "تکراری‌ها هدر نمی‌روند"
        }
        Step {
            id: wildCardStep
            art: "icons/star"
            picture: root.wildCardPicture
            text: "کارت ویژه جای هر کارتی می‌نشیند. آن را به ست دلخواهت اضافه کن."
            title: "ست را کامل کن"
        }
        Button {
            id: closeButton
            anchors.horizontalCenter: parent.horizontalCenter
            objectName: "close"
            text: "فهمیدم"
            width: 440
        }
    }
}
