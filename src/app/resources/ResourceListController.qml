import QtQuick
import Dornel.Platform
import Dornel.App

// One line of rewards, right to left. It shrinks to fit a width that is too small for it.
ResourceListControllerLogic {
    id: root

    property int align: Qt.AlignHCenter
    property color color: Theme.ivory
    property alias spacing: row.spacing
    // Each picture over its text, instead of beside it.
    property bool vertical: height > 100

    contentTransform: row
    implicitHeight: 140
    implicitWidth: row.width

    Row {
        id: row
        layoutDirection: Qt.RightToLeft
        scale: width > root.width ? root.width / width : 1
        spacing: 16
        transformOrigin: Item.Left
        x: (root.width - width * scale) * (root.align === Qt.AlignRight ? 1 : root.align === Qt.AlignLeft ? 0 : 0.5)
    }

    resourceItem: ResourceItem {
        color: root.color
        height: root.height
        objectName: "reward"
        width: root.vertical ? height : implicitWidth
    }
}
