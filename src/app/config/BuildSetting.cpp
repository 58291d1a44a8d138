/*
 * Turns the built-in JSON settings, with optional overrides laid on top, into one checked
 * BuildSetting. FromFile parses its file and hands the object to FromJson, which merges the layers
 * and reads them through Field, a wrapper that carries the path of its value. The first value that
 * breaks a rule throws a Failure with that path, so a caller gets a complete setting or none. The
 * setting in effect lives in one shared record, which Instance hands out by reference.
 */
#include "app/config/BuildSetting.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include "BuiltInSettings.h"
#include "platform/crypto/Aes.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Shared.h"

namespace {

// Choice and NameOf convert by position, so these lists must keep the order of their enums:
// "Myket" at index 1 is Stores::Myket.
const QStringList storeNames{"CafeBazaar", "Myket"};
const QStringList platformNames{"android", "ios", "Windows", "MacOS", "Linux"};
const QStringList endpointNames{"Router", "FromList", "Custom"};

// A value of a settings file, which knows its key so that a complaint can name it.
class Field {
 public:
  Field(QJsonValue value, QString key) : value(std::move(value)), key(std::move(key)) {}

  // The path grows on the way down: "port" under "server" becomes server.port. A missing member
  // does not throw here; it gives an undefined value, which the reader's own check then refuses.
  Field operator[](const QString& member) const {
    Expect(value.isObject(), "an object");
    return {value[member], key.isEmpty() ? member : key + '.' + member};
  }

  std::vector<Field> Elements() const {
    Expect(value.isArray(), "a list");
    std::vector<Field> elements;
    // The size before the insertion is the index of the new element, so the first one is called
    // routeUrls[0].
    for (const QJsonValue element : value.toArray())
      elements.emplace_back(element, QString("%1[%2]").arg(key).arg(elements.size()));
    return elements;
  }

  QString Text() const {
    Expect(value.isString(), "a text");
    return value.toString();
  }

  QString Address() const {
    const QUrl url(Text());
    Expect((url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty(),
           "an http or https address");
    return Text();
  }

  // An empty text means no address, but the key must still be there: a missing one fails in Text.
  QString OptionalAddress() const { return Text().isEmpty() ? QString() : Address(); }

  int Number(int lowest, int highest) const {
    // A text, a fraction or a missing value falls back to one below the range and so fails the
    // check: for a port, 80.5 reads as 0, outside 1 to 65535.
    const int number = value.toInt(lowest - 1);
    Expect(number >= lowest && number <= highest,
           QString("a whole number from %1 to %2").arg(lowest).arg(highest));
    return number;
  }

  bool Flag() const {
    Expect(value.isBool(), "true or false");
    return value.toBool();
  }

  template <class Enum>
  Enum Choice(const QStringList& names) const {
    // A value that is not a text becomes an empty one, which is in none of the lists, so it is
    // refused like an unknown name.
    const qsizetype index = names.indexOf(value.toString());
    Expect(index >= 0, "one of " + names.join(", "));
    return static_cast<Enum>(index);
  }

  void Expect(bool holds, const QString& what) const {
    if (!holds) throw Failure('"' + key + "\" must be " + what);
  }

 private:
  QJsonValue value;
  QString key;
};

QJsonObject Parse(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (document.isNull()) throw Failure(QString("%1 at byte %2").arg(error.errorString()).arg(error.offset));
  if (!document.isObject()) throw Failure("the settings must be a JSON object");
  return document.object();
}

// Objects merge key by key at every depth, and anything else is replaced whole: {"a": {"x": 1,
// "y": 2}} overlaid with {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}, while an overriding list
// takes the place of the base list.
QJsonObject Overlay(QJsonObject base, const QJsonObject& overrides) {
  for (const QString& key : overrides.keys()) {
    const QJsonValue value = overrides[key];
    const bool nested = value.isObject() && base.value(key).isObject();
    base.insert(key, nested ? Overlay(base.value(key).toObject(), value.toObject()) : value);
  }
  return base;
}

Server ReadServer(const Field& field) {
  Server server{field["name"].Text(), field["host"].Text(), field["port"].Number(1, 65535),
                field["contentUrl"].OptionalAddress()};
  field["name"].Expect(!server.name.isEmpty() && !server.name.contains('/'), "fit to name a file");
  field["host"].Expect(!server.ip.isEmpty(), "a host name or address");
  return server;
}

Server ReadListedServer(const Field& settings) {
  const auto servers = settings["servers"].Elements();
  // Must precede the index, whose range would otherwise run from 0 to -1 for an empty list. With
  // two servers the index may be 0 or 1, and only the chosen entry is read as a server.
  settings["servers"].Expect(!servers.empty(), "a list with at least one server");
  return ReadServer(servers[settings["serverIndex"].Number(0, static_cast<int>(servers.size()) - 1)]);
}

// Starts from the built-in settings without overrides, so Instance has a full setting before
// anything is assigned to it.
struct CurrentSettings {
  BuildSetting settings = BuildSetting::FromJson({});
};

}  // namespace

QString NameOf(Stores store) { return storeNames[static_cast<int>(store)]; }

QString NameOf(Platforms platform) { return platformNames[static_cast<int>(platform)]; }

BuildSetting& BuildSetting::Instance() { return Shared<CurrentSettings>().settings; }

BuildSetting BuildSetting::FromFile(const QString& path) {
  try {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Failure(file.errorString());
    return FromJson(Parse(file.readAll()));
  } catch (const Failure& failure) {
    // Thrown anew with the path in front, since the inner message knows only the key or the byte
    // offset.
    throw Failure(path + ": " + failure.what());
  }
}

BuildSetting BuildSetting::FromJson(const QJsonObject& overrides) {
  // Later layers win: the built-in settings, then the build's store, then the caller's overrides.
  const QJsonObject builtIn = Overlay(Parse(builtInSettings), {{"store", builtInStore}});
  const Field json(Overlay(builtIn, overrides), {});

  BuildSetting settings;
  settings.selectedStoreList = json["store"].Choice<Stores>(storeNames);
  settings.selectedPlatform = json["platform"].Choice<Platforms>(platformNames);
  settings.developmentBuild = json["developmentBuild"].Flag();
  settings.endPointType = json["endpoint"].Choice<EndpointTypes>(endpointNames);
  // Router takes the same branch as Custom, so "server" must hold a valid server even when the
  // router is used.
  settings.currentServer =
      settings.endPointType == EndpointTypes::FromList ? ReadListedServer(json) : ReadServer(json["server"]);

  for (const Field& url : json["routeUrls"].Elements()) settings.routeUrls.append(url.Address());
  json["routeUrls"].Expect(settings.endPointType != EndpointTypes::Router || !settings.routeUrls.isEmpty(),
                           "a list with at least one address when the endpoint is Router");
  settings.contentUrl = json["contentUrl"].OptionalAddress();
  settings.termsUrl = json["termsUrl"].Address();
  settings.supportUrl = json["supportUrl"].Address();
  settings.telegramUrl = json["telegramUrl"].Address();
  settings.instagramUrl = json["instagramUrl"].Address();
  settings.platformPageUrl = json["platformPageUrl"].Address();
  settings.platformApiUrl = json["platformApiUrl"].Address();
  settings.developmentPlatformPageUrl = json["developmentPlatformPageUrl"].OptionalAddress();
  settings.developmentPlatformApiUrl = json["developmentPlatformApiUrl"].OptionalAddress();

  settings.dieKey = json["dieKey"].Text();
  // The size counts UTF-8 bytes, not characters, so a letter outside ASCII takes more than one.
  json["dieKey"].Expect(Aes::IsKeySize(settings.dieKey.toUtf8().size()), "16, 24 or 32 bytes long");
  // Needs the store selected above. Only that store's entry has to be present.
  settings.storeKey = json["storeKeys"][NameOf(settings.selectedStoreList)].Text();
  const Field analytics = json["analytics"];
  settings.analytics = {analytics["gameKey"].Text(), analytics["secretKey"].Text(),
                        analytics["metrixAppId"].Text()};
  return settings;
}
