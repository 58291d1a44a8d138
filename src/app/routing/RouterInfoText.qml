import QtQuick
import Dornel.Platform

// A text from the route service. It may be of any length, so a long one scrolls.
ScrollView {
    id: root

    property alias align: label.align
    property alias text: label.text

    height: Math.min(label.height, 700)

    content: Label {
        id: label
        color: Theme.ink
        objectName: "message"
        width: root.width
        wrap: true
    }
}
