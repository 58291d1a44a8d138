/*
 * Drives the controls as a finger or keyboard would: each test shows a piece of QML on the
 * fixture's stage, finds controls by objectName, then taps, drags or types and compares what was
 * raised or drawn. The last test needs no stage and checks how display text is stripped and
 * coloured.
 */
#include "StageFixture.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

using Controls = StageFixture;

TEST_F(Controls, AToggleGroupSwitchesTheOldOneOffFirstAndASilentSetterSaysNothing) {
  Show(R"(Row {
    ToggleGroup { id: both }
    Toggle { objectName: "a"; group: both; isOn: true }
    Toggle { objectName: "b"; group: both }
  })");
  QString changes;
  for (const QString name : {"a", "b"}) {
    Get<Toggle>(name)->ValueChanged.Subscribe(this,
                                              [&, name](bool on) { changes += name + (on ? "+" : "-"); });
  }
  // The first tap gives "a-b+". The second changes nothing, as the group keeps its chosen toggle
  // on. Setting a gives "b-a+", and the silent setter moves the choice back to b with no record,
  // though a still goes off.
  Tap("b");
  Tap("b");
  Get<Toggle>("a")->SetIsOn(true);
  Get<Toggle>("b")->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes, "a-b+b-a+");
  EXPECT_FALSE(Get<Toggle>("a")->isOn);
}

TEST_F(Controls, ADragScrollsInsteadOfTappingAndADisabledButtonSaysSo) {
  auto* view = Show<ScrollView>(R"(ScrollView {
    width: 400; height: 600
    content: Column { Button { objectName: "button"; height: 600 } Item { width: 1; height: 2000 } }
  })");
  auto* button = Get<Button>("button");
  QString taps;
  button->Clicked.Subscribe(this, [&] { taps += "clicked"; });
  button->DisabledClicked.Subscribe(this, [&] { taps += "disabled"; });
  button->interactable = false;
  TapOver("button");
  // Enabled before the drag, so that a drag mistaken for a tap would add "clicked". Position 1 is
  // the top, and it falls as the content moves up.
  button->interactable = true;
  EXPECT_EQ(view->VerticalPosition(), 1);
  Drag("button", {0, -200});
  EXPECT_LT(view->VerticalPosition(), 1);
  EXPECT_EQ(taps, "disabled");
}

TEST_F(Controls, AButtonDrawnSmallTakesAFingersTapAroundItAndNoFurther) {
  Show(R"(Item {
    Button { objectName: "wide"; x: 100; y: 300; width: 400; height: 80 }
    IconButton { objectName: "round"; x: 700; y: 300; width: 60 }
  })");
  QStringList taps;
  for (const QString name : {"wide", "round"})
    Get<Button>(name)->Clicked.Subscribe(this, [&, name] { taps.append(name); });
  // Within half a finger's width of the edge, then just beyond it.
  for (const double below : {20, 30}) TapAt({300, 380 + below});
  // The reach is measured from the middle: 40 + 20 for the wide button and 30 + 30 for the round
  // one both make 60 and count, while 70 does not.
  for (const double right : {30, 40}) TapAt({760 + right, 330});
  EXPECT_EQ(taps, QStringList({"wide", "round"}));
}

TEST_F(Controls, ADigitsFieldTakesPersianDigitsAndNothingElse) {
  const auto* field = Show<TextField>("TextField { objectName: 'field'; digitsOnly: true }");
  Tap("field");
  // The Persian digits become 0 and 9, and the letter is dropped.
  Type("۰۹a12");
  EXPECT_EQ(*field->text, "0912");
}

namespace {

double Caret(const TextField& field) {
  return field.input->mapToScene(field.input->property("cursorRectangle").toRectF().center()).x();
}

}  // namespace

// The caret of an empty field stands just before its placeholder, in the placeholder's own direction, whether
// the field is centred or right-aligned.
TEST_F(Controls, AnEmptyFieldKeepsItsCaretOutOfThePlaceholder) {
  struct Case {
    const char* placeholder;
    bool centred;
    bool rightToLeft;
  };
  for (const auto& [placeholder, centred, rightToLeft] : {Case{"کد پیامک‌شده", true, true},
                                                          {"09123456789", true, false},
                                                          {"پیامت را بنویس...", false, true}}) {
    auto* field =
        Show<TextField>(QString("TextField { objectName: 'field'; digitsOnly: %1; placeholder: '%2' }")
                            .arg(centred ? "true" : "false", placeholder));
    Tap("field");
    const auto* hint = field->findChild<Label*>();
    // The room the text leaves in its box. With a box of 300 and a text of 100 it is 200: centred,
    // the text runs from 100 to 200; right-aligned, from 200 to 300.
    const double spare = hint->width() - hint->implicitWidth();
    const double textLeft = hint->mapToScene({centred ? spare / 2 : spare, 0}).x();
    const double textRight = hint->mapToScene({hint->width() - (centred ? spare / 2 : 0), 0}).x();
    const double caret = Caret(*field);
    // Positive when the caret is outside the text on the side where reading starts, which is the
    // right for Persian and the left for digits.
    const double before = rightToLeft ? caret - textRight : textLeft - caret;
    EXPECT_GT(before, 6) << placeholder << ": " << before;
    EXPECT_LT(before, 20) << placeholder;
    if (!centred) continue;
    Type("1");
    EXPECT_NEAR(Caret(*field), field->mapToScene({field->width() / 2, 0}).x(), 20)
        << "typed digits are centred";
  }
}

TEST(DisplayText, OnlyOurOwnTextsGetColoursAndNoTextOverridesTheDirection) {
  const QString text = "a\u202E<color=#ff0000>b</color>c<em>de</em>";
  const QColor emphasis("#123456");
  // The third argument decides: when false, the tags stay as plain characters; when true, they are
  // taken out and become spans. The override character U+202E goes in both cases.
  EXPECT_EQ(DisplayText::From(text, false, false, emphasis).text, "a<color=#ff0000>b</color>c<em>de</em>");
  const DisplayText ours = DisplayText::From(text, false, true, emphasis);
  EXPECT_EQ(ours.text, "abcde");
  ASSERT_EQ(ours.spans.size(), 2U);
  EXPECT_EQ(std::tuple(ours.spans[0].start, ours.spans[0].length, ours.spans[0].color),
            std::tuple(1, 1, QColor("#ff0000")));
  // Spans count in the stripped text, so "de" starts at 3 in "abcde", and it takes the emphasis
  // colour passed in.
  EXPECT_EQ(std::tuple(ours.spans[1].start, ours.spans[1].length, ours.spans[1].color),
            std::tuple(3, 2, emphasis));
}
