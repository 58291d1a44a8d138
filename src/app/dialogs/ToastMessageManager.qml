import QtQuick
import Dornel.Platform
import Dornel.App

ToastMessageManagerLogic {
    anchors.fill: parent
    canvas: canvas

    Layered {
        id: canvas
        anchors.fill: parent
        sortingLayer: Layered.Toast
    }

    toastMessageTemplate: ToastMessage {
    }
}
