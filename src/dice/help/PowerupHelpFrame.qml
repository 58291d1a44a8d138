import QtQuick
import Dornel.Platform

// A dialog's frame with a card for each power-up.
DialogFrame {
    id: root

    property bool withUntumbik

    title: "کمکی‌ها"

    component Card: Well {
        id: card

        property string art
        property string name
        property string use

        height: 250
        objectName: "powerUpCard"
        width: parent.width

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            art: card.art
            height: 190
            width: 190
            x: card.width - width - 20
        }
        Label {
            align: Qt.AlignRight
            color: Theme.red
            fontSize: Theme.buttonText
            height: 80
            objectName: "name"
            text: card.name
            weight: Font.Black
            width: card.width - 260
            x: 28
            y: 14
        }
        Label {
            align: Qt.AlignRight | Qt.AlignTop
            color: Theme.ink
            fontSize: Theme.smallText
            height: 140
            objectName: "use"
            text: card.use
            weight: Font.Medium
            width: card.width - 260
            wrap: true
            x: 28
            y: 96
        }
    }

    Card {
        art: "powerups/reset_round"
        name: "شروع دوباره"
        use: "تاس‌ها خوب نیامد؟ تاس‌های چیده‌شده را جمع کن و هر شش تا را از نو بریز."
    }
    Card {
        art: "powerups/untumbik"
        name: "روال"
        use: "بعد از تومبیک امتیاز دورت را نگه می‌دارد و همان تاس‌ها را دوباره می‌ریزی."
        visible: root.withUntumbik
    }
    Card {
        art: "powerups/extra_dice"
        name: "تاس اضافه"
        use: "یکی از تاس‌های روی میز را انتخاب کن تا فقط همان دوباره بچرخد."
    }
    Label {
        color: Theme.fadedInk
        fontSize: Theme.smallText
        objectName: "limitNote"
        text: "هر کمکی در هر دور یک بار به کار می‌آید."
        width: parent.width
    }
}
