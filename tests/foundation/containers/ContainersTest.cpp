/*
 * Checks an insertion-ordered map, a dictionary loaded from entries with repeated keys, and a pool
 * that reuses visual items. The first two are plain data, so the pool test alone runs on the stage
 * fixture.
 */
#include "StageFixture.h"
#include "foundation/containers/Map.h"
#include "foundation/containers/ObjectPoolBase.h"
#include "foundation/containers/SerializableStringDictionary.h"
#include "foundation/tween/EaseFunction.h"

using testing::ElementsAre;
using testing::Pair;

TEST(Map, KeepsInsertionOrderAndReplacesInPlace) {
  Map<int, int> map;
  map.SetItem(9, 9);
  // Fill drops the old entry 9. The keys come out as 5, 7, 5, so 51 replaces 50 but keeps its
  // place ahead of 70.
  map.Fill({50, 70, 51}, [](int value) { return value / 10; });
  EXPECT_THAT(map.Values(), ElementsAre(51, 70));
  EXPECT_FALSE(map.Has(9));
  EXPECT_EQ(map.Item(7), 70);
  EXPECT_EQ(map.ItemOr(7, 0), 70);
  EXPECT_EQ(map.ItemOr(9, -1), -1);
  EXPECT_EQ(map.ToString(), "5 -> 51\n7 -> 70\n");
}

TEST(Map, NamesTheKeyThatIsMissing) {
  const Map<EaseType, int> map;
  EXPECT_THAT([&] { map.Item(EaseType::BackIn); }, testing::ThrowsMessage<Failure>("BackIn not found"));
}

TEST(SerializableStringDictionary, KeepsDuplicatesUnderGeneratedKeys) {
  const SerializableStringDictionary<int> loaded({{"a", 1}, {"a", 2}, {"key0", 3}});
  // The second "a" takes key0 before the loaded key0 is reached, which then has to move on to
  // key1.
  EXPECT_THAT(loaded, ElementsAre(Pair("a", 1), Pair("key0", 2), Pair("key1", 3)));
}

using ObjectPoolBaseTest = StageFixture;

TEST_F(ObjectPoolBaseTest, ReusesObjectsAndDestroysThoseThatDoNotFit) {
  ObjectPoolBase<QQuickItem> pool(Templates::Get("PageDot"), 1, 1);
  int destroyed = 0;
  pool.OnDestroyObjectEvent.Subscribe(this, [&] { ++destroyed; });
  QQuickItem* kept = pool.GetObject();
  QQuickItem* spare = pool.GetObject();
  pool.ReleaseObject(kept);
  // The pool already holds kept, so spare finds no room and is destroyed, not hidden.
  pool.ReleaseObject(spare);
  EXPECT_FALSE(kept->isVisible());
  EXPECT_FALSE(IsAlive(spare));
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(pool.GetObject(), kept);
  EXPECT_TRUE(kept->isVisible());
}
