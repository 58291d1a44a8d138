/*
 * Checks when value and list assets raise their change events. A Listener records the payloads in
 * order, and the test compares the whole record, so a missing, extra or misplaced event fails it.
 */
#include "Watch.h"
#include "foundation/channels/DataAssetValue.h"
#include "foundation/channels/ListDataAsset.h"
#include "foundation/channels/VariableDataAsset.h"

using testing::ElementsAre;

namespace {

// Subscribes with itself as owner and keeps copies of the payloads. T is deduced from the event
// passed in.
template <class T>
struct Listener : Owner {
  explicit Listener(Event<T>& event) {
    event.Subscribe(this, [this](const T& value) { heard.push_back(value); });
  }
  std::vector<T> heard;
};

}  // namespace

TEST(VariableDataAsset, RaisesOnlyForAChangeUnlessToldOtherwise) {
  for (const bool always : {false, true}) {
    IntVariable variable(
        {.raiseEventEvenIfValueIsTheSame = always, .setDefaultValue = true, .defaultValue = 5});
    Listener listener(variable.OnValueChanged);
    variable.SetValue(5);
    // 5 - 7 gives -2, a real change under either setting. Writing 5 over the default 5 is heard
    // only when always is true.
    variable.SubtractValue(7);
    variable.ResetValueToDefault();
    EXPECT_EQ(listener.heard, always ? std::vector({5, -2, 5}) : std::vector({-2, 5}));
  }
}

TEST(VariableDataAsset, HandlesTheEdgesOfNumbers) {
  FloatVariable real;
  Listener listener(real.OnValueChanged);
  real.SetValue(NAN);
  // NaN never equals itself, so a plain comparison would take this second write for a change.
  real.SetValue(NAN);
  EXPECT_EQ(listener.heard.size(), 1);

  LongVariable wide;
  wide.AddValue(-1);
  EXPECT_EQ(wide.Value(), -1);
  IntVariable narrow;
  narrow.SetValue(INT_MAX);
  // The sum must wrap; plain signed overflow would be undefined behaviour.
  narrow.AddValue(1);
  EXPECT_EQ(narrow.Value(), INT_MIN);
}

TEST(DataAssetValue, RaisesEveryWriteAndRemembersTheOneBefore) {
  DataAssetValue<int> asset;
  Listener listener(asset.ValueChanged);
  for (const int value : {3, 3, 4}) asset.SetValue(value);
  EXPECT_THAT(listener.heard, ElementsAre(3, 3, 4));
  EXPECT_EQ(asset.OldValue(), 3);
}

TEST(ListDataAsset, RaisesEveryWriteButNoReadOrRefusal) {
  ListDataAsset<int> list;
  Listener listener(list.OnListChanged);
  list.Clear();
  list.Add(2);
  list.Insert(0, 1);
  EXPECT_FALSE(list.Remove(7));
  EXPECT_TRUE(list.Contains(2));
  EXPECT_THROW(list.RemoveAt(2), Failure);
  list.RemoveAt(1);
  // Four writes succeed but five events are expected: {1, 2} comes twice, because a call that
  // leaves the contents alone raises too.
  EXPECT_EQ(listener.heard, (std::vector<std::vector<int>>{{}, {2}, {1, 2}, {1, 2}, {1}}));
}
