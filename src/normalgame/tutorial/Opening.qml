import QtQuick
import Dornel.NormalGame

OpeningLogic {
    canvasGroup: spotlight.dark
    opening: spotlight.hole

    Spotlight {
        id: spotlight
        anchors.fill: parent
    }
}
