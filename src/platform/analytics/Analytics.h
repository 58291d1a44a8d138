#pragma once

#include <QStringList>
#include <optional>

#include "platform/runtime/Event.h"

// The analytics and revenue services. On the desktop an event becomes one line, such as
// "design Game:Start 3" or "resource Sink gem 5 PowerUp Untumbik".
namespace Analytics {

enum class Flow { Source, Sink };

struct Keys {
  QString gameKey;
  QString secretKey;
  QString metrixAppId;
};

inline Event<QString> Sent;

void Initialize(const Keys& keys);
void SendDesign(const QString& name, std::optional<double> value);
void SendResource(Flow flow, const QString& currency, qint64 amount, const QString& itemType,
                  const QString& itemId);
void SendProgressionStart(const QStringList& parts);
void SendProgressionComplete(const QStringList& parts);
void SendBusiness(const QString& currency, qint64 amount, const QString& itemType, const QString& itemId,
                  const QString& cartType);
void SendRevenue(const QString& slug, qint64 amount, int currencyCode);

}  // namespace Analytics
