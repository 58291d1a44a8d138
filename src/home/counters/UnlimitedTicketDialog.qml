import QtQuick
import Dornel.Foundation
import Dornel.Home

UnlimitedTicketDialogLogic {
    id: root
    closeButton: frame.closeButton
    objectName: "UnlimitedTicketDialog"
    timer: timer

    TickTimer {
        id: timer
    }
    ResourceInfoFrame {
        id: frame
        about: "تا وقتی این بلیت طلایی رو داری، هر چند بار که بخوای رایگان توی مسابقه‌ها بازی کن!"
        dialog: root
    }
}
