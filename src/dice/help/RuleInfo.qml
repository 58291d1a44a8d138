import QtQuick
import Dornel.Platform
import Dornel.Dice

RuleInfoLogic {
    readonly property alias scroll: scroll

    content: scroll.content

    ruleInfoItemTemplate: Component {
        RuleInfoItem {
        }
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        objectName: "rules"

        content: Column {
            spacing: 8
            width: scroll.width
        }
    }
}
