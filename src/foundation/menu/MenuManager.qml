import QtQuick
import Dornel.Foundation

// Put the pages inside it, each as large as it is. `animation.…` tunes the slide.
MenuManagerLogic {
    id: root

    readonly property alias animation: animation

    menuManagerAnimation: animation

    MenuManagerAnimation {
        id: animation
        canvasRect: root
    }
}
