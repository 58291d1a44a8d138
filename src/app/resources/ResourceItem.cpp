/*
 * Fills one widget with a picture and a text. The list and balance overloads hand over to the one
 * for a single item, which keeps the item in resourceData and then chooses between a typed
 * resource, a collection card and a named item. A card's cover is loaded separately, and its
 * callback reads resourceData again to see whether the card is still the one on show.
 */
#include "app/resources/ResourceItem.h"

#include "app/collections/CollectionAsset.h"
#include "app/collections/CollectionManager.h"
#include "app/content/LiveopsAssetManager.h"
#include "app/content/LocalizationManager.h"
#include "app/content/RemoteAssetManager.h"
#include "app/player/User.h"
#include "platform/runtime/Log.h"

QUrl ResourcePicture(ResourceType type) {
  const auto pictures = LiveopsAssetManager::Instance();
  return pictures ? pictures->ResourceSprite(type) : QUrl();
}

void ResourceItem::Initialize(const ResourceListItem& item, bool animate) {
  const ResourcePtr resource = item.GetResource();
  resourceData = item;
  if (resource->resourceType) {
    image->source = ResourcePicture(*resource->resourceType);
    // A timed item shows its time instead of its amount: 5400 seconds read as 90 minutes. A cost
    // loses its sign, so -50 reads as 50.
    countText->text = item.duration ? QString("%1 دقیقه").arg(item.DurationMinutes())
                                    : QString::number(item.AbsoluteAmount());
  } else if (const auto set = CollectionManager::TryGetCollectionSetByResource(item.resourceId)) {
    ShowCard(*set);
  } else {
    ShowNamedItem(resource->resourceName);
  }
  if (animate && animator) animator->SetBool("pop", true);
}

void ResourceItem::Initialize(const ResourceListPtr& list, bool animate) {
  // An empty list leaves the widget as it was.
  const auto& items = Require(list, "resource list").resourceItems;
  if (items.size() > 1) Log::Warning("There is more than one resource to create");
  for (const ResourceListItem& item : items) Initialize(item, animate);
}

void ResourceItem::Initialize(const User& user, ResourceType type) {
  Initialize(ResourceListItem::New(type, user.Item(type)));
}

void ResourceItem::ShowCard(const CollectionSet& set) {
  // The old picture goes first, or it would stand beside the new card's name until the cover
  // arrives.
  image->source = QUrl();
  countText->text = set.name;
  // The widget may show something else by the time that the cover has come.
  const auto showCover = [this, card = set.resourceId](const std::shared_ptr<CollectionAsset>& cover) {
    if (resourceData->resourceId == card) image->source = cover->icon;
  };
  RemoteAssetManager::LoadAsset<CollectionAsset>(this, set.RemoteAssetKey(), showCover);
}

void ResourceItem::ShowNamedItem(const QString& name) {
  const AssetPtr prize = RemoteAssetManager::GetAsset(name);
  // Without remote content the picture is empty, but the name is still looked up and shown.
  image->source = prize ? prize->Picture(prize->data["picture"]) : QUrl();
  countText->text = LocalizationManager::GetValue(name);
}
