import QtQuick
import Dornel.Foundation

CarouselIndicatorWithObjectActivationLogic {
    deselectedObject: dim
    height: dim.height
    selectedObject: lit
    width: dim.width

    PageDot {
        id: dim
    }
    PageDot {
        id: lit
        current: true
        scale: 1.2
        visible: false
    }
}
