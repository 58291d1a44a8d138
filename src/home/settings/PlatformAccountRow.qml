import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.Home

PlatformAccountRowLogic {
    height: row.height
    profileButton: button
    quvestoAccountToggle: linkState
    width: parent.width

    SettingRow {
        id: row
        icon: "icons/link"
        text: "حساب کوئستو"

        Button {
            id: button
            color: linked.visible ? Theme.confirm : Theme.inform
            fontSize: Theme.smallText
            height: 104
            icon: linked.visible ? "icons/check" : ""
            objectName: "platformAccount"
            text: linked.visible ? "متصل" : "اتصال"
            width: 290
            // Its face, above the lip, is centred on the row, level with the caption.
            y: 6

            ToggleButtonCustomizeLogic {
                id: linkState
                anchors.fill: parent
                onObj: linked

                Item {
                    id: linked
                    anchors.fill: parent
                    objectName: "platformLinked"
                }
            }
        }
    }
}
