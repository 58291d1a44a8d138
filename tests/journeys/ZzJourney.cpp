/*
 * Shows one sample scene of labels, a dialog frame and controls, types into its field and takes a
 * shot for a person to look at. The test holds no expectations about the looks.
 */
#include "StageFixture.h"
class ZzJourney : public StageFixture {};
TEST_F(ZzJourney, Look) {
  // Qt Quick draws later siblings over earlier ones of the same z. The labels written before the
  // dialog therefore come under it in that order, and their copies after it come over it.
  Show(R"(Item { anchors.fill: parent
  Backdrop {}
  Label { y: 20; x: 40; text: "000,250,1 تومان"; reversedGroups: true }
  Label { y: 20; x: 540; text: "پایان مسابقه: 01 ꞉ 05 ꞉ 09" }
  Label { y: 120; x: 40; text: "<img src=x>"; fontSize: 80; color: Theme.saffron; weight: Font.Black }
  Label { y: 120; x: 640; width: 300; text: "یک متن خیلی خیلی طولانی که جا نمی‌شود در این جا" }
  DialogFrame { shown: true; title: "موافقت با قوانین"; id: f
    Label { width: parent.width; wrap: true; color: Theme.ink; colorSpans: true; text: "برای ساخت حساب <color=#C9303E>کاربری</color> در بازی Dornel، باید موافقت خود را با قوانین استفاده از این بازی اعلام کنید." }
    TextField { objectName: "field"; width: parent.width; placeholder: "نام" }
    Row { spacing: 20; Toggle { isOn: true } Toggle {} Slider { value: 0.6 } }
    ScrollView { width: parent.width; height: 200; content: Column { Repeater { model: 9; Button { text: "ردیف " + index; color: Theme.saffron } } } }
    Row { spacing: 20; Button { text: "موافقم"; icon: "icons/check" } Button { text: "خروج"; color: Theme.red } IconButton { icon: "icons/help" } }
  }
  Label { y: 1720; x: 40; text: "000,250,1 تومان"; reversedGroups: true }
  Label { y: 1720; x: 540; text: "پایان مسابقه: 01 ꞉ 05 ꞉ 09" }
  Label { y: 1800; x: 40; text: "<img src=x>"; fontSize: 80; color: Theme.saffron; weight: Font.Black }
  Label { y: 1820; x: 640; width: 300; text: "یک متن خیلی خیلی طولانی که جا نمی‌شود در این جا" }
  })");
  // The tap comes first, to give the field the focus that typing needs.
  Tap("field"); Type("سلام دنیا"); Run(1); Shot("look");
}
