import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.TestPages

WidgetsPageLogic {
    id: root
    anchors.fill: parent
    carousel: carousel
    collectButton: collect
    countdownText: countdown
    priceText: price
    purse: purse
    timer: timer

    Backdrop {
    }
    TickTimerManager {
    }
    TickTimer {
        id: timer
    }
    Shine {
        id: purse
        art: "effects/coin"
        height: 130
        width: 130
        x: 60
        y: 30
    }
    Label {
        anchors.verticalCenter: purse.verticalCenter
        fontSize: Theme.hugeText
        objectName: "coins"
        text: root.coins
        x: 220
    }
    Carousel {
        id: carousel
        advance.autoScroll: false
        advance.delay: 60
        behaviour.deselectedRotation: Qt.vector3d(0, 25, 4)
        behaviour.fadeAlphaGroup: true
        behaviour.rotate: true
        distanceBetweenItems: 600
        height: 500
        objectName: "carousel"
        width: parent.width
        y: 180
    }
    MenuManager {
        id: menu
        animation.enableAndDisablePages: true
        height: 960
        startPage: texts
        width: parent.width
        y: 730

        pages: [
            PageData {
                menuIndicator: controlsTab
                page: controls
                pageEvent: "controls"
            },
            PageData {
                menuIndicator: textsTab
                page: texts
                pageEvent: "texts"
            }
        ]

        Sheet {
            id: controls
            objectName: "controls"

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 80

                ToggleButtonMode1 {
                    objectName: "tickBox"
                }
                ToggleButtonMode2 {
                    objectName: "switch"
                }
                ToggleButtonMode2 {
                }
                ToggleButtonCustomize {
                }
            }
            GridLayoutGroupPlus {
                cellSize: Qt.size(130, 130)
                childAlignment: Qt.point(0.5, 0)
                constraint: GridLayoutGroupPlus.FixedColumnCount
                constraintCount: 4
                spacing: Qt.size(24, 24)
                width: parent.width

                Repeater {
                    model: ["one", "two", "three", "four", "five", "six"]

                    Picture {
                        art: "rules/" + modelData
                    }
                }
            }
            CutoutMaskImage {
                color: Theme.scrim
                height: 280
                mask: trophy
                maskRadius: 110
                width: parent.width

                Picture {
                    id: trophy
                    anchors.centerIn: parent
                    art: "icons/trophy"
                    height: 220
                    width: 220
                    z: -1
                }
            }
        }
        Sheet {
            id: texts
            objectName: "texts"

            Line {
                id: price
                objectName: "price"
                reversedGroups: true
            }
            Line {
                id: countdown
                objectName: "countdown"
            }
            Line {
                objectName: "markup"
                text: "<img src=x>"
            }
            TextField {
                objectName: "name"
                placeholder: "اسمت چیه؟"
                width: parent.width
            }
            Button {
                id: collect
                anchors.horizontalCenter: parent.horizontalCenter
                objectName: "collect"
                text: "جایزه رو بگیر"
            }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        MenuIndicator {
            id: controlsTab
            icon: "icons/settings"
            objectName: "controlsTab"
            text: "کلیدها"
        }
        MenuIndicator {
            id: textsTab
            icon: "icons/edit"
            objectName: "textsTab"
            text: "نوشته‌ها"
        }
    }

    bannerTemplate: Panel {
        property int index

        color: [Theme.lapis, Theme.red, Theme.felt, Theme.purple, Theme.walnut][index]
        height: 420
        objectName: "banner" + index
        width: 640

        Picture {
            anchors.centerIn: parent
            art: "rules/" + ["one", "two", "three", "four", "five"][parent.index]
            height: 240
            width: 240
        }
    }
    coinTemplate: Picture {
        art: "effects/coin"
        height: 110
        objectName: "coin"
        width: 110
    }

    component Line: Label {
        color: Theme.ink
        fontSize: Theme.titleText
        height: 110
        width: parent.width
    }
    component Sheet: MenuPage {
        default property alias lines: column.data

        height: parent.height
        width: parent.width

        Panel {
            anchors.fill: parent
            anchors.margins: Theme.margin
        }
        Column {
            id: column
            anchors.centerIn: parent
            spacing: Theme.margin
            width: parent.width - 4 * Theme.margin
        }
    }
}
