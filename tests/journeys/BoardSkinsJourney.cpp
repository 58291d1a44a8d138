#include "Journey.h"
#include "app/collections/CollectionManager.h"
#include "app/content/LiveopsAssetManager.h"
#include "app/content/RemoteAssetManager.h"
#include "dice/board/DiceBoardController.h"
#include "platform/runtime/Templates.h"

namespace {

class BoardSkinsJourney : public Journey {
 protected:
  static CollectionSetPtr Skin(const QString& key) {
    const auto& sets = CollectionManager::CollectionSets();
    const auto found = std::ranges::find(sets, key, &CollectionSet::RemoteAssetKey);
    return found != sets.end() ? *found : throw Failure("No skin " + key);
  }

  QUrl AwaitTexture(const QString& key) {
    WaitUntil(key, [&] { return RemoteAssetManager::GetAsset(key) != nullptr; });
    Run(0.1);
    return RemoteAssetManager::GetAsset<CollectionAsset>(key)->meshTexture;
  }
};

TEST_F(BoardSkinsJourney, OnlyTheLatestChoiceIsWornHoweverLateAnEarlierOneArrives) {
  StartAtMenu();
  auto* board = Instantiate<DiceBoardController>(Scenes::Active());
  const DiceItem* die = board->Item(5);
  const QUrl standard =
      LiveopsAssetManager::Instance()->GetDefaultCollection(CollectionType::dice)->meshTexture;

  board->SetDiceCover(Skin("dice_cover_night"));
  ASSERT_EQ(*die->texture, standard) << "the skin should still be on its way";
  board->SetDiceCover(nullptr);
  board->SetCupCover(Skin("cup_cover_gold"));
  const QUrl night = AwaitTexture("dice_cover_night");
  EXPECT_EQ(*die->texture, standard);
  const QUrl gold = AwaitTexture("cup_cover_gold");
  EXPECT_EQ(*board->cup->texture, gold);

  board->SetDiceCover(Skin("dice_cover_night"));
  EXPECT_EQ(*die->texture, night);
  EXPECT_EQ(*die->pipColor, QColor("#FFF0B0"));
}

}  // namespace
