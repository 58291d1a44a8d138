import QtQuick
import Dornel.Platform
import Dornel.App

ResourceChangeAnimationLogic {
    id: root
    anchors.fill: parent
    resourceParentTransform: root

    resourceImageTemplate: Picture {
        height: 130
        objectName: "flyingResource"
        width: 130
    }
}
