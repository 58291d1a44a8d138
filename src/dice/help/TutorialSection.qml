import QtQuick
import Dornel.Platform
import Dornel.Dice

// A text beside a picture: `art`, or whatever is put inside.
TutorialSectionLogic {
    property alias art: picture.art
    default property alias illustration: picture.data
    property alias text: caption.text

    height: 220
    width: parent.width

    Well {
        anchors.fill: parent
    }
    Picture {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        height: 180
        width: 180
        x: parent.width - width - 24
    }
    Label {
        id: caption
        align: Qt.AlignRight
        anchors.fill: parent
        anchors.margins: 20
        anchors.rightMargin: picture.width + 48
        color: Theme.ink
        colorSpans: true
        fontSize: 38
        objectName: "sectionText"
        wrap: true
    }
}
