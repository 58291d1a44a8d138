import QtQuick
import Dornel.Platform
import Dornel.Foundation

// The standard tab, which lights up while its page is current. For another look, build on MenuIndicatorLogic.
MenuIndicatorLogic {
    id: root

    readonly property alias active: animator.active
    property alias icon: tab.icon
    property alias text: tab.text

    button: tab
    implicitHeight: tab.implicitHeight
    implicitWidth: tab.implicitWidth

    Animations {
        id: animator

        property bool active
    }
    Button {
        id: tab
        anchors.fill: parent
        color: root.active ? Theme.saffron : Theme.tile
        objectName: "tab"
        scale: root.active ? 1 : 0.92

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }

    indicatorAnimation: MenuAnimationAnimatorBool {
        animator: animator
    }
}
