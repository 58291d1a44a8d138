/*
 * Turns the route service's JSON into a RouteData. The small readers accept a missing or null
 * member as the type's empty value and throw on a wrong type; Read puts their results together,
 * and FromJson turns a throw into no answer, so callers never get a half-read one.
 */
#include "app/routing/RouteData.h"

#include <QDateTime>
#include <QJsonArray>
#include <limits>

#include "platform/runtime/Errors.h"

namespace {

QJsonValue Member(const QJsonObject& object, const char* name, QJsonValue::Type type) {
  QJsonValue value = object[name];
  // A missing "state" passes and later becomes 0, which is up_to_date, while a "state" given as
  // text throws.
  if (!value.isUndefined() && !value.isNull() && value.type() != type) throw Failure(name);
  return value;
}

int Number(const QJsonObject& object, const char* name) {
  return Member(object, name, QJsonValue::Double).toInt();
}

QString Text(const QJsonObject& object, const char* name) {
  return Member(object, name, QJsonValue::String).toString();
}

QJsonObject Object(const QJsonObject& object, const char* name) {
  return Member(object, name, QJsonValue::Object).toObject();
}

RouteData Read(const QJsonObject& json) {
  RouteData data;
  data.errorCode = static_cast<RouteData::ErrorCodes>(Number(json, "errorCode"));

  const QJsonObject version = Object(json, "version");
  data.version = {static_cast<VersionData::States>(Number(version, "state")), Text(version, "updateLog"),
                  Text(version, "newVersionUrl")};

  const QJsonObject server = Object(json, "server");
  data.server.host = Text(server, "host");
  for (const QJsonValue port : Member(server, "ports", QJsonValue::Array).toArray()) {
    // A socket's port has 16 bits: a larger one would be cut down to some other port and dialled.
    const int number = port.toInt();
    // An element that is not a whole number reads as 0 and is refused here too, such as the text
    // "80" or the number 80.5.
    if (number < 1 || number > std::numeric_limits<quint16>::max()) throw Failure("ports");
    data.server.ports.push_back(number);
  }

  const QJsonObject localization = Object(json, "localization");
  // A missing name stays none, apart from an empty one, so that Router can leave its reserved name
  // alone.
  if (localization["name"].isString()) data.localization.name = Text(localization, "name");
  data.localization.liveopsUrl = Text(localization, "liveopsUrl");

  // A missing or empty object means no announcement, rather than one with id 0 and blank texts.
  if (const QJsonObject news = Object(json, "announcement"); !news.isEmpty())
    data.announcement = {Number(news, "id"), Text(news, "title"), Text(news, "message"), Text(news, "url")};

  const QJsonObject maintenance = Object(json, "maintenance");
  data.maintenance.message = Text(maintenance, "message");
  // A missing or unreadable date only leaves the end open; it does not spoil the whole answer. A
  // text without an offset counts as local time.
  if (const auto until = QDateTime::fromString(Text(maintenance, "until"), Qt::ISODate); until.isValid())
    data.maintenance.until = FromUnixMillis(until.toMSecsSinceEpoch());
  return data;
}

}  // namespace

std::optional<RouteData> RouteData::FromJson(const QJsonObject& json) {
  // Must come before Read, which would make a seemingly good answer out of nothing but defaults.
  if (json.isEmpty()) return std::nullopt;
  try {
    return Read(json);
  } catch (const Failure&) {
    return std::nullopt;
  }
}
