import QtQuick
import Dornel.Foundation

ShineLogic {
    property alias art: picture.art
    property alias source: picture.source

    image: picture

    ShineImage {
        id: picture
        anchors.fill: parent
    }
}
