import QtQuick
import Dornel.Platform
import Dornel.App
import Dornel.Social
import Dornel.Home

// Who the player is and what they own, over every page of the menu.
Item {
    id: root

    readonly property alias experience: experience
    readonly property alias extraDice: extraDice
    readonly property alias gems: gems
    readonly property alias profileButton: profileButton
    readonly property alias resetRound: resetRound
    readonly property alias settingsButton: settingsButton
    readonly property alias ticket: ticket
    readonly property alias untumbik: untumbik

    height: 280

    Plate {
        color: Theme.walnut
        height: root.height + 60
        lip: 8
        radius: 0
        rim: 7
        rimColor: Theme.saffron
        shadow: 14
        width: root.width + 40
        x: -20
        y: -60
    }
    IconButton {
        id: settingsButton
        color: Theme.tile
        icon: "icons/settings"
        objectName: "settings"
        silent: true
        width: 110
        x: 22
        y: 24
    }
    GemIndicator {
        id: gems
        isItInMenu: true
        width: 310
        x: 150
        y: 10
    }
    XpBar {
        id: experience
        width: 380
        x: 474
        y: 10
    }
    Avatar {
        id: avatar
        myProfile: true
        nameText: nameText
        objectName: "ownAvatar"
        showsLevel: false
        width: 176
        x: 876
        y: 14

        OwnProfileClickController {
            objectName: "ownProfile"
        }
    }
    Label {
        id: nameText
        anchors.horizontalCenter: avatar.horizontalCenter
        fontSize: Theme.smallText
        objectName: "ownName"
        width: 204
        y: 200
    }
    IconButton {
        id: profileButton
        icon: "icons/edit"
        objectName: "editProfile"
        silent: true
        width: 68
        x: 1000
        y: 128
    }
    Row {
        layoutDirection: Qt.RightToLeft
        spacing: 8
        x: 22
        y: 134

        PowerupIcon {
            id: resetRound
            about: "از دورت راضی نیستی؟ تاس‌های این دور رو جمع کن و از اول بریز."
            resourceType: "resetRound"
            unlimitedResourceType: "unlimitedResetRound"
        }
        PowerupIcon {
            id: untumbik
            about: "تومبیک شدی؟ نگران نباش! امتیاز دورت رو نگه دار و دوباره تاس بریز."
            resourceType: "untumbik"
            unlimitedResourceType: "unlimitedUntumbik"
        }
        PowerupIcon {
            id: extraDice
            about: "یکی از تاس‌های روی میز رو انتخاب کن تا فقط همون دوباره بچرخه."
            resourceType: "extraDice"
            unlimitedResourceType: "unlimitedExtraDice"
        }
        UnlimitedTicketIcon {
            id: ticket
        }
    }
}
