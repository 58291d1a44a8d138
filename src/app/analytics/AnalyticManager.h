#pragma once

#include <QStringList>
#include <memory>

struct ResourceList;
struct ResourceListItem;
class ShopItemData;

// What the game reports to the analytics service. The parts of an event's name are joined with ":".
namespace AnalyticManager {

void Initialize();

void DesignEvent(const QStringList& parts);
void DesignEvent(double value, const QStringList& parts);

void SourceEvent(const ResourceListItem& item, const QString& itemType, const QString& itemId);
void SinkEvent(const ResourceListItem& item, const QString& itemType, const QString& itemId);
// A source or a sink, as the item's amount says.
void ResourceEvent(const ResourceListItem& item, const QString& itemType, const QString& itemId);
void ResourceEvent(const std::shared_ptr<const ResourceList>& list, const QString& itemType,
                   const QString& itemId);

void ProgressEvent(const QStringList& parts);
void BusinessEvent(const ShopItemData& item, const QString& cartType);

}  // namespace AnalyticManager
