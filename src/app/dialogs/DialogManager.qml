import QtQuick
import Dornel.Platform
import Dornel.App

DialogManagerLogic {
    anchors.fill: parent
    dialogPanel: dialogPanel
    // The dialogs that may be asked for by type alone.
    dialogTemplates: templateNames.trim().split(/\s+/)
    rayCaster: rayCaster

    readonly property string templateNames: `
        ChangeProfileDialog
        DeleteChatDialog
        MessageDialog
        WildCardConvertDialog
        RealtimeStartPage
        RealtimeTextMessagesDialog
        SettingDialog
        RateDialog
        MenuPowerupInfoDialog
        UnlimitedTicketDialog
        RewardDialog
        ChestDialog
        CardRewardDialog
        PendingRewardsDialog
        LevelUpDialog
        ShopDialog
        OfferDialog
        OfferGroupDialog
        OfferGroupClosePanel
        PiggyDialogController
        PiggyTutorial
        PhoneAccountDialog
        EnterPhoneDialog
        TypeVerificationCodeDialog
        LeaderboardInfoDialog
        GameRulesDialog
        PowerupInfoDialog
        PowerupWithoutUntumbikInfoDialog
        UntumbikDialogView
        GameOptionsDialog
        GameOptionsDialogWithCheckpoints
        ProfileDialogController
        QuvestoTutorial
        RealtimeChatDialog
        SocialDiceGiftDialog
    `

    Layered {
        anchors.fill: parent
        sortingLayer: Layered.Tumbik
        sortingOrder: -1

        PointerArea {
            id: rayCaster
            anchors.fill: parent
            objectName: "dialogBlocker"
            visible: false
        }
    }
    Layered {
        id: dialogPanel
        anchors.fill: parent
        sortingLayer: Layered.Dialog
    }
}
