import QtQuick
import Dornel.Platform
import Dornel.Foundation
import Dornel.App
import Dornel.Shop

// The root scene. Its services are created, and then started, in this order.
Scene {
    GameInitializer {
    }
    LocalData {
    }
    TimeManager {
    }
    TickTimerManager {
    }
    ExecuteOnMainThread {
    }
    SoundManager {
        musicVolume: 0.6
    }
    SmartFoxManager {
        id: link
    }
    InitialDataHandler {
        id: initialData
        quvestoShopManager: platformShop
    }
    RemoteAssetManager {
    }
    LocalizationManager {
    }
    StoreSwitchManager {
    }
    MenuOfferButtonChecker {
    }
    QuvestoShopManager {
        id: platformShop
    }
    MetrixManager {
        initialDataHandler: initialData
    }
    GameLoadingUI {
        id: loading
        anchors.fill: parent
    }
    RouterInfoDialog {
        id: gate
        anchors.fill: parent
    }
    DialogManager {
    }
    LoadingCurtainController {
        anchors.fill: parent
    }
    ToastMessageManager {
    }
    Layered {
        anchors.fill: parent
        sortingLayer: Layered.Toast

        TestStoreSheet {
        }
    }
    GameManager {
        loadingUI: loading
        routerInfoDialog: gate
        smartFoxManager: link
    }
}
