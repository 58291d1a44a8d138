import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.App
import Dornel.Tournament
import Dornel.Progression
import Dornel.Shop
import Dornel.Social
import Dornel.Home

Scene {
    id: root
    objectName: "Menu"

    Backdrop {
    }
    MenuManager {
        id: menu
        anchors.bottom: navbar.top
        anchors.top: topBar.bottom
        animation.enableAndDisablePages: true
        startPage: homePage
        width: parent.width

        pages: [
            PageData {
                menuIndicator: navbar.shopTab
                page: shopPage
                pageEvent: "shop"
            },
            PageData {
                menuIndicator: navbar.collectionsTab
                page: collectionsPage
                pageEvent: "collections"
            },
            PageData {
                menuIndicator: navbar.homeTab
                page: homePage
                pageEvent: "home"
            },
            PageData {
                menuIndicator: navbar.tournamentsTab
                page: tournamentsPage
                pageEvent: "tournaments"
            },
            PageData {
                menuIndicator: navbar.socialTab
                page: socialPage
                pageEvent: "social"
            }
        ]

        MenuPage {
            id: shopPage
            height: menu.height
            objectName: "shopPage"
            width: menu.width

            MenuShopManager {
                anchors.fill: parent
            }
        }
        CollectionPage {
            id: collectionsPage
            height: menu.height
            width: menu.width
        }
        HomePage {
            id: homePage
            height: menu.height
            width: menu.width
        }
        MenuPage {
            id: tournamentsPage
            height: menu.height
            objectName: "tournamentsPage"
            width: menu.width

            TournamentPageManager {
                anchors.fill: parent
            }
        }
        SocialMenu {
            id: socialPage
            height: menu.height
            topInset: coinBanner.hasBanner ? coinBanner.y + coinBanner.height : 0
            width: menu.width

            QuvestoContainerHandler {
                id: coinBanner
                height: 190
                width: parent.width - 2 * x
                x: Theme.margin
                y: Theme.margin
            }
        }
    }
    MenuTopBar {
        id: topBar
        width: parent.width
    }
    NavbarController {
        id: navbar
        anchors.bottom: parent.bottom
        width: parent.width
    }
    SocialNavbarIndicatorController {
        redDot: navbar.socialTab.badge
        socialButton: navbar.socialTab.button
    }
    RealtimeChatEnableChecker {
    }
    ResourceChangeAnimation {
        id: flights

        resourceAnimationMaps: [
            ResourceAnimationMap {
                resourceSpawnTransform: menu
                resourceTargetTransform: topBar.gems
                resourceType: "gem"
            },
            ResourceAnimationMap {
                resourceSpawnTransform: menu
                resourceTargetTransform: topBar.experience
                resourceType: "xp"
            },
            ResourceAnimationMap {
                resourceSpawnTransform: menu
                resourceTargetTransform: topBar.resetRound
                resourceType: "resetRound"
            },
            ResourceAnimationMap {
                resourceSpawnTransform: menu
                resourceTargetTransform: topBar.resetRound
                resourceType: "unlimitedResetRound"
            },
            ResourceAnimationMap {
                resourceSpawnTransform: menu
                resourceTargetTransform: topBar.untumbik
                resourceType: "untumbik"
            },
            ResourceAnimationMap {
                resourceSpawnTransform: menu
                resourceTargetTransform: topBar.untumbik
                resourceType: "unlimitedUntumbik"
            },
            ResourceAnimationMap {
                resourceSpawnTransform: menu
                resourceTargetTransform: topBar.extraDice
                resourceType: "extraDice"
            },
            ResourceAnimationMap {
                resourceSpawnTransform: menu
                resourceTargetTransform: topBar.extraDice
                resourceType: "unlimitedExtraDice"
            },
            ResourceAnimationMap {
                resourceSpawnTransform: menu
                resourceTargetTransform: topBar.ticket
                resourceType: "unlimitedTicket"
            }
        ]
    }
    Layered {
        anchors.fill: parent
        sortingLayer: Layered.Effects

        WaitPopup {
            id: waitPopup
        }
    }
    FreePlayedTournamentController {
    }
    MainMenuManager {
        profileButton: topBar.profileButton
        resourceChangeAnimator: flights
        settingsButton: topBar.settingsButton
        waitPopup: waitPopup
    }
}
