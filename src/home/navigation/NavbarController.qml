import QtQuick
import Dornel.Platform
import Dornel.Home

NavbarControllerLogic {
    id: root

    readonly property alias collectionsTab: collectionsTab
    readonly property alias homeTab: homeTab
    readonly property alias shopTab: shopTab
    readonly property alias socialTab: socialTab
    readonly property alias tournamentsTab: tournamentsTab

    buttonsEventsArray: [shopTab, collectionsTab, homeTab, tournamentsTab, socialTab]
    checkmark: checkmark
    height: 190

    Plate {
        color: Theme.walnut
        height: root.height + 30
        radius: 0
        rim: 7
        rimColor: Theme.saffron
        width: root.width + 40
        x: -20
    }
    Plate {
        id: checkmark
        color: Theme.tile
        height: root.height + 60
        objectName: "checkmark"
        radius: 48
        rim: 6
        rimColor: Theme.saffron
        shadow: 10
        width: homeTab.width
        x: 2 * width
        y: -16
    }
    Row {
        NavbarTab {
            id: shopTab
            caption: "فروشگاه"
            pageEvent: "shop"
        }
        NavbarTab {
            id: collectionsTab
            caption: "کلکسیون"
            pageEvent: "collections"
        }
        NavbarTab {
            id: homeTab
            caption: "خانه"
            pageEvent: "home"
        }
        NavbarTab {
            id: tournamentsTab
            caption: "مسابقات"
            pageEvent: "tournaments"
        }
        NavbarTab {
            id: socialTab
            caption: "دوستان"
            pageEvent: "social"
        }
    }
    MenuTabIndicator {
        indicatorObject: shopTab.badge
        pageEvent: "shop"
    }
}
