/*
 * Turns the game's own items, lists and purchases into calls of the Analytics service. Resource
 * events go through one helper, which leaves out items without a type, and ResourceEvent chooses
 * the flow before calling it. Nothing is kept here between calls, but Initialize hands over the
 * service's settings and belongs before the first event.
 */
#include "app/analytics/AnalyticManager.h"

#include "app/config/BuildSetting.h"
#include "app/shop/ShopItemData.h"
#include "platform/runtime/Log.h"

namespace {

using Analytics::Flow;

// ResourceEvent never reports these types, while SourceEvent and SinkEvent do not look at this
// list.
constexpr std::array exceptionResources{ResourceType::unknownDiceCard, ResourceType::unknownCupCard,
                                        ResourceType::bronzeChest, ResourceType::silverChest,
                                        ResourceType::goldenChest};

void SendResource(Flow flow, const ResourceListItem& item, qint64 amount, const QString& itemType,
                  const QString& itemId) {
  if (const auto type = item.GetResourceType())
    Analytics::SendResource(flow, NameOf(*type), amount, itemType, itemId);
}

// Only a single typed reward has a name of its own.
QString GoodsName(const ResourceListPtr& goods) {
  // A missing list, several items and a single untyped item all end up as "Bundle".
  const auto type =
      goods && goods->resourceItems.size() == 1 ? goods->ResourceItem().GetResourceType() : std::nullopt;
  return type ? NameOf(*type) : "Bundle";
}

}  // namespace

void AnalyticManager::Initialize() { Analytics::Initialize(BuildSetting::Instance().analytics); }

void AnalyticManager::DesignEvent(const QStringList& parts) {
  // No value at all is sent here, which differs from the other overload being given 0.
  Analytics::SendDesign(parts.join(':'), std::nullopt);
}

void AnalyticManager::DesignEvent(double value, const QStringList& parts) {
  Analytics::SendDesign(parts.join(':'), value);
}

void AnalyticManager::SourceEvent(const ResourceListItem& item, const QString& itemType,
                                  const QString& itemId) {
  // The amount keeps its sign here, while SinkEvent sends its size alone.
  SendResource(Flow::Source, item, item.Amount(), itemType, itemId);
}

void AnalyticManager::SinkEvent(const ResourceListItem& item, const QString& itemType,
                                const QString& itemId) {
  SendResource(Flow::Sink, item, item.AbsoluteAmount(), itemType, itemId);
}

void AnalyticManager::ResourceEvent(const ResourceListItem& item, const QString& itemType,
                                    const QString& itemId) {
  const auto type = item.GetResourceType();
  if (!type || std::ranges::count(exceptionResources, *type) > 0) return;
  // An item with a duration is counted in minutes and is a source whatever its amount.
  if (item.duration) return SendResource(Flow::Source, item, item.DurationMinutes(), itemType, itemId);
  // An amount of -50 is sent as a sink of 50. Zero counts as a sink too.
  SendResource(item.Amount() > 0 ? Flow::Source : Flow::Sink, item, item.AbsoluteAmount(), itemType, itemId);
}

void AnalyticManager::ResourceEvent(const ResourceListPtr& list, const QString& itemType,
                                    const QString& itemId) {
  if (!list) return;
  for (const ResourceListItem& item : list->resourceItems) ResourceEvent(item, itemType, itemId);
}

void AnalyticManager::ProgressEvent(const QStringList& parts) {
  // One to three parts are accepted; other lengths are logged and not sent.
  if (parts.isEmpty() || parts.size() > 3) return Log::Warning("length of event parts is not correct");
  Analytics::SendProgressionComplete(parts);
}

void AnalyticManager::BusinessEvent(const ShopItemData& item, const QString& cartType) {
  // A price is in toman, and the service counts hundredths of a rial.
  Analytics::SendBusiness("IRR", qint64{item.price} * 1000, GoodsName(item.GetResourceList()), item.sku,
                          cartType);
}
