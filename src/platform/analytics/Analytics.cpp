/*
 * Turns each event into a list of fields that starts with its kind. Send joins them with spaces,
 * logs the line with a prefix and raises it on Sent without the prefix.
 */
#include "platform/analytics/Analytics.h"

#include "platform/runtime/Log.h"

namespace {

void Send(const QStringList& fields) {
  const QString line = fields.join(' ');
  Log::Info("[Analytics] " + line);
  Analytics::Sent.Raise(line);
}

}  // namespace

void Analytics::Initialize(const Keys& keys) {
  // Only whether there is a game key is logged, not the keys themselves.
  Log::Info(keys.gameKey.isEmpty() ? "[Analytics] started without keys" : "[Analytics] started");
}

void Analytics::SendDesign(const QString& name, std::optional<double> value) {
  QStringList fields{"design", name};
  // Up to 15 significant digits without trailing zeros: 3 becomes "3" and 0.25 stays "0.25".
  // Without a value the line ends after the name.
  if (value) fields.append(QString::number(*value, 'g', 15));
  Send(fields);
}

void Analytics::SendResource(Flow flow, const QString& currency, qint64 amount, const QString& itemType,
                             const QString& itemId) {
  Send({"resource", flow == Flow::Source ? "Source" : "Sink", currency, QString::number(amount), itemType,
        itemId});
}

void Analytics::SendProgressionStart(const QStringList& parts) {
  // The parts form one field: "a" and "b" give "progression Start a:b".
  Send({"progression", "Start", parts.join(':')});
}

void Analytics::SendProgressionComplete(const QStringList& parts) {
  Send({"progression", "Complete", parts.join(':')});
}

void Analytics::SendBusiness(const QString& currency, qint64 amount, const QString& itemType,
                             const QString& itemId, const QString& cartType) {
  Send({"business", currency, QString::number(amount), itemType, itemId, cartType});
}

void Analytics::SendRevenue(const QString& slug, qint64 amount, int currencyCode) {
  Send({"revenue", slug, QString::number(amount), QString::number(currencyCode)});
}
