import QtQuick
import Dornel.Platform

Scene {
    objectName: "menu"

    Backdrop {
    }
}
