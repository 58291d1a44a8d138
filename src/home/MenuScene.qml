import QtQuick
import Dornel.Platform
import Dornel.Home

Scene {
    objectName: "menu"

    Backdrop {
    }
    MainFreePlayButton {
        anchors.centerIn: parent
    }
}
