import QtQuick
import Dornel.Platform
import Dornel.App

WebViewPanelLogic {
    anchors.fill: parent
    background: background
    closeButton: closeButton
    failureNotice: failureNotice
    loadingObject: loading
    objectName: "webViewPanel"
    pageHolder: pageHolder

    Layered {
        anchors.fill: parent
        sortingLayer: Layered.Layer.Effects
        sortingOrder: 1000

        PointerArea {
            anchors.fill: parent
        }
        Rectangle {
            id: background
            height: parent.height
            width: parent.width

            gradient: Gradient {
                GradientStop {
                    color: Qt.darker(Theme.purple, 1.4)
                    position: 0
                }
                GradientStop {
                    color: Qt.darker(Theme.purple, 3.4)
                    position: 1
                }
            }

            Column {
                id: loading
                anchors.centerIn: parent
                spacing: Theme.margin

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    art: "social/platform_coin"
                    height: 320
                    width: 320

                    Pulse on scale  {
                        running: loading.visible
                    }
                }
                Spinner {
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    objectName: "webViewLoading"
                    text: "در حال بارگذاری"
                }
            }
            Column {
                id: failureNotice
                anchors.centerIn: parent
                spacing: Theme.gap

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    art: "icons/warning"
                    height: 260
                    width: 260
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    fontSize: Theme.titleText
                    objectName: "webViewFailure"
                    text: "صفحه باز نشد"
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    objectName: "webViewAdvice"
                    text: "کمی بعد دوباره امتحان کن."
                }
            }
            IconButton {
                id: closeButton
                color: Theme.leave
                icon: "icons/close"
                objectName: "webViewClose"
                width: Theme.touch
                x: Theme.margin
                y: Theme.margin
            }
        }
        Item {
            id: pageHolder
            anchors.fill: parent
        }
    }
}
