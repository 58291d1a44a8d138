import QtQuick
import Dornel.Platform
import Dornel.Foundation

// Give it a size. `behaviour.…` tunes the banners' look and `advance.…` the stepping by itself.
CarouselLogic {
    id: root

    readonly property alias advance: advance
    readonly property alias content: content
    property bool showButtons: true

    center: middle
    indicatorManager: indicators
    input: gestures
    leftButton: leftArrow
    rightButton: rightArrow
    showIndicator: true

    PointerArea {
        id: strip
        anchors.bottomMargin: root.showIndicator ? 52 : 0
        anchors.fill: parent
        stealsHorizontalDrags: true

        // Without a size, so that the banners stay centred when the strip's changes.
        Item {
            id: content
            anchors.centerIn: parent

            Item {
                id: middle
            }
        }
    }
    Item {
        anchors.fill: strip
        visible: root.showButtons && root.isInitialized

        StripArrow {
            id: leftArrow
        }
        StripArrow {
            id: rightArrow
            pointsRight: true
        }
    }
    Row {
        id: dots
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        objectName: "indicators"
        spacing: 16
    }
    CarouselInput {
        id: gestures
        dragSensitivity: 1
        eventTrigger: strip
    }
    CarouselIndicatorManager {
        id: indicators
        indicatorParent: dots

        indicatorTemplate: CarouselIndicatorWithObjectActivation {
        }
    }
    CarouselAutoScroll {
        id: advance
        carousel: root
        carouselInput: gestures
    }

    behaviour: CarouselItemBehaviour {
        scale: true
        siblingIndex: true
    }
}
