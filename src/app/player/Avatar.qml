import QtQuick
import Dornel.Platform
import Dornel.App

// A square of any size. For the name, point `nameText` at a label of your own.
AvatarLogic {
    id: root

    property bool showsLevel: true

    image: portrait.image
    implicitHeight: width
    implicitWidth: 140
    levelText: levelText
    objectName: "avatar"

    AvatarPortrait {
        id: portrait
        anchors.fill: parent
    }
    Plate {
        color: Theme.lapis
        gloss: true
        height: width
        radius: width / 2
        rim: width * 0.08
        rimColor: Theme.saffron
        visible: root.showsLevel
        width: Math.min(root.width * 0.42, 36 + root.width * 0.16)
        y: root.height - height

        Label {
            id: levelText
            anchors.centerIn: parent
            fontSize: parent.width * 0.56
            height: parent.height
            objectName: "level"
            weight: Font.Black
            width: parent.width * 0.8
        }
    }
}
