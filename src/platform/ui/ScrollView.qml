import QtQuick
import Dornel.Platform

ScrollViewLogic {
    id: root
    clip: true
    flickable: flickable

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: root.horizontal || !root.content ? height : root.content.height
        contentWidth: root.horizontal && root.content ? root.content.width : width
        flickDeceleration: 3000
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        interactive: root.interactive
        maximumFlickVelocity: 6000

        onContentXChanged: root.noteScroll()
        onContentYChanged: root.noteScroll()
    }
    Binding {
        property: "parent"
        target: root.content
        value: flickable.contentItem
    }
}
