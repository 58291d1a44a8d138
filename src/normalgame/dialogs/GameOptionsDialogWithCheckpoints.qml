import QtQuick
import Dornel.Platform
import Dornel.Tournament
import Dornel.NormalGame

GameOptionsDialogWithCheckpointsLogic {
    animator: frame.animator
    backToMenuButton: frame.backToMenuButton
    checkPointViewList: [first, second, third]
    closeButton: frame.closeButton
    objectName: "GameOptionsDialogWithCheckpoints"
    playAgainButton: frame.playAgainButton
    priceButton: frame.priceButton

    ExitMenuFrame {
        id: frame
        summary: [
            Label {
                color: Theme.ink
                objectName: "rewardsCaption"
                text: "جایزه‌هایی که تا اینجا بردی"
                width: parent.width
            },
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                CheckPointView {
                    id: first
                    width: 268
                }
                CheckPointView {
                    id: second
                    width: 268
                }
                CheckPointView {
                    id: third
                    width: 268
                }
            }
        ]
    }
}
