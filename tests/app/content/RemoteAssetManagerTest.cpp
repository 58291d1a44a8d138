#include "Journey.h"
#include "app/collections/CollectionAsset.h"
#include "app/collections/CollectionType.h"
#include "app/content/LiveopsAssetManager.h"
#include "app/content/LocalizationManager.h"
#include "app/content/RemoteAssetManager.h"

class RemoteAssetManagerTest : public Journey {
 protected:
  // The icon's address, or the error.
  QString LoadSkin(const QString& key) {
    // Empty means still loading. Both callbacks write to this local, so the function must not
    // return before one of them has run.
    QString outcome;
    RemoteAssetManager::LoadAsset<CollectionAsset>(
        this, key, [&](const auto& skin) { outcome = skin->icon.toLocalFile(); },
        [&](const QString& error) { outcome = error; });
    WaitUntil(key + " loads", [&] { return !outcome.isEmpty(); });
    return outcome;
  }
};

TEST_F(RemoteAssetManagerTest, AKeyLoadsOnDemandOrSaysWhyNot) {
  standIn.content.hiddenKeys = QStringList{"localization"};
  // The collection page would otherwise download these two with the menu.
  for (const int set : {17, 27})
    standIn.catalogue.EditRow("collection_sets", set, SFSObject().PutUtfString("asset_id", "default"));
  StartAtMenu();
  EXPECT_FALSE(RemoteAssetManager::Keys().contains("localization"));
  // With its content hidden, a text falls back to its own key.
  EXPECT_EQ(LocalizationManager::GetValue("prize_samovar"), "prize_samovar");

  EXPECT_TRUE(QFile::exists(LoadSkin("dice_cover_night")));
  EXPECT_NE(RemoteAssetManager::GetAsset<CollectionAsset>("dice_cover_night"), nullptr);
  EXPECT_EQ(LoadSkin("nothing"), "Resource with key = 'nothing' doesn't exist");
  // This key exists but does not hold a CollectionAsset, so the message differs from that for an
  // unknown key.
  EXPECT_EQ(LoadSkin("asset_container"), "Unknown error while loading key = 'asset_container'");
  // The host now alters the last byte of each file, so the checksum fails while the size is right.
  // This needs a key that has not been loaded yet, as one in the cache would not be fetched.
  standIn.content.fault = standin::ContentHost::Fault::FilesCorrupt;
  EXPECT_EQ(LoadSkin("cup_cover_night"), "Unknown error while loading key = 'cup_cover_night'");

  const auto container = LiveopsAssetManager::Instance();
  EXPECT_NE(container->AvatarSprite(1), container->AvatarSprite(0));
  // Ids just outside the range on either side fall back to avatar 0.
  for (const int id : {-1, container->AvatarCount()})
    EXPECT_EQ(container->AvatarSprite(id), container->AvatarSprite(0));
  EXPECT_TRUE(QFile::exists(container->GetDefaultCollection(CollectionType::cup)->meshTexture.toLocalFile()));
}

TEST_F(RemoteAssetManagerTest, ADamagedCacheFileIsDownloadedAgain) {
  StartAtMenu();
  QFile picture(LiveopsAssetManager::Instance()->AvatarSprite(3).toLocalFile());
  const qint64 size = picture.size();
  Quit();
  // The file is cut between the two runs, so the second start has to notice that the cached copy
  // is no longer whole.
  picture.resize(10);
  StartAtMenu();
  EXPECT_EQ(QFileInfo(picture.fileName()).size(), size);
}
