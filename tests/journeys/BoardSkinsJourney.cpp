/*
 * Checks that a skin still on its way is not put on once another choice has replaced it, and that
 * one already loaded is put on without a wait. The test changes covers on a bare board in the menu
 * scene and compares textures before and after each asset arrives.
 */
#include "Journey.h"
#include "app/collections/CollectionManager.h"
#include "app/content/LiveopsAssetManager.h"
#include "app/content/RemoteAssetManager.h"
#include "dice/board/DiceBoardController.h"
#include "platform/runtime/Templates.h"

namespace {

class BoardSkinsJourney : public Journey {
 protected:
  // Works on a copy, so the shared default collection keeps its own assetId.
  static CollectionSetPtr Skin(CollectionType type, const QString& assetId) {
    const auto skin = std::make_shared<CollectionSet>(*CollectionManager::GetDefaultCollection(type));
    skin->assetId = assetId;
    return skin;
  }

  QUrl AwaitTexture(const QString& key) {
    WaitUntil(key, [&] { return RemoteAssetManager::GetAsset(key) != nullptr; });
    Run(0.1);
    return RemoteAssetManager::GetAsset<CollectionAsset>(key)->meshTexture;
  }
};

TEST_F(BoardSkinsJourney, OnlyTheLatestChoiceIsWornHoweverLateAnEarlierOneArrives) {
  // The collection page would otherwise download these two with the menu.
  for (const int set : {17, 26})
    standIn.catalogue.EditRow("collection_sets", set, SFSObject().PutUtfString("asset_id", "default"));
  StartAtMenu();
  auto* board = Instantiate<DiceBoardController>(Scenes::Active());
  const DiceItem* die = board->Item(5);
  const QUrl standard =
      LiveopsAssetManager::Instance()->GetDefaultCollection(CollectionType::dice)->meshTexture;

  board->SetDiceCover(Skin(CollectionType::dice, "night"));
  ASSERT_EQ(*die->texture, standard) << "the skin should still be on its way";
  // Null goes back to the standard dice while the night texture is still loading, so its arrival
  // below must change nothing.
  board->SetDiceCover(nullptr);
  board->SetCupCover(Skin(CollectionType::cup, "gold"));
  const QUrl night = AwaitTexture("dice_cover_night");
  EXPECT_EQ(*die->texture, standard);
  const QUrl gold = AwaitTexture("cup_cover_gold");
  EXPECT_EQ(*board->cup->texture, gold);

  // The asset is in memory by now, so the texture is expected at once.
  board->SetDiceCover(Skin(CollectionType::dice, "night"));
  EXPECT_EQ(*die->texture, night);
  EXPECT_EQ(*die->pipColor, QColor("#FFF0B0"));
}

}  // namespace
