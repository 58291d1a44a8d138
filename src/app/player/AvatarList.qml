import QtQuick
import Dornel.Platform
import Dornel.App

// Give it a width; it is as high as its rows.
AvatarListLogic {
    id: root

    property alias columns: grid.columns

    container: grid
    implicitHeight: grid.height
    implicitWidth: 780
    objectName: "avatarList"

    Grid {
        id: grid
        columns: 4
        layoutDirection: Qt.RightToLeft
        spacing: 16
        width: root.width
    }

    avatarButtonTemplate: AvatarButton {
        width: (root.width + grid.spacing) / grid.columns - grid.spacing
    }
    toggleGroup: ToggleGroup {
    }
}
