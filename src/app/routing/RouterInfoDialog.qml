import QtQuick
import Dornel.Platform
import Dornel.App

RouterInfoDialogLogic {
    id: root
    continueBtn: proceed
    downloadBtn: download
    holderObj: gate
    moreInfoCloseBtn: moreInfo.closeButton
    moreInfoDialogObj: moreInfo
    quitBtn: quit
    retryBtn: retry
    updateLogBtn: updateLog
    urlBtn: link

    DialogFrame {
        id: gate
        closeButton.visible: false
        objectName: "gate"
        shown: visible
        title: root.titleTxt
        visible: false

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            art: root.icon
            height: 220
            width: 220
        }
        RouterInfoText {
            text: root.messageText
            width: gate.contentWidth
        }
        Column {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap
            topPadding: 12
            width: 580

            Button {
                id: retry
                icon: "icons/retry"
                objectName: "retry"
                text: "تلاش دوباره"
                width: buttons.width
            }
            Button {
                id: download
                icon: "icons/download"
                objectName: "download"
                text: "دریافت نسخه جدید"
                width: buttons.width
            }
            Button {
                id: link
                color: Theme.inform
                icon: "icons/link"
                objectName: "link"
                text: "بیشتر بخوانید"
                width: buttons.width
            }
            Button {
                id: updateLog
                color: Theme.inform
                icon: "icons/info"
                objectName: "updateLog"
                text: "چه چیزی تازه است؟"
                width: buttons.width
            }
            Button {
                id: proceed
                color: download.visible ? Theme.tile : Theme.confirm
                objectName: "continue"
                text: "ادامه"
                width: buttons.width
            }
            Button {
                id: quit
                color: Theme.leave
                icon: "icons/exit"
                objectName: "quit"
                text: "خروج"
                width: buttons.width
            }
        }
    }
    PointerArea {
        anchors.fill: parent
        visible: moreInfo.visible
    }
    DialogFrame {
        id: moreInfo
        objectName: "moreInfo"
        panelWidth: 860
        shown: visible
        title: root.moreInfoTitleTxt
        visible: false

        RouterInfoText {
            align: Qt.AlignRight
            text: root.moreInfoMessageTxt
            width: moreInfo.contentWidth
        }
        // Keeps the last line clear of the frame's corners.
        Item {
            height: 16
            width: 1
        }
    }
}
