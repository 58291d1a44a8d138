import QtQuick
import Dornel.Platform
import Dornel.Foundation

DiscreteScrollLogic {
    content: pages
    currentDot: litDot
    dotBox: dots
    itemSize: Qt.size(view.width, view.height)
    scrollView: view

    ScrollView {
        id: view
        anchors.bottomMargin: dots.height + Theme.gap
        anchors.fill: parent
        horizontal: true

        content: Row {
            id: pages
        }
    }
    Row {
        id: dots
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 14
        visible: false

        PageDot {
            id: litDot
            current: true
        }
    }

    dotTemplate: PageDot {
    }
}
