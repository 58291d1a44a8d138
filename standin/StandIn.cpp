#include "standin/StandIn.h"

#include <QJsonArray>

#include "platform/runtime/Log.h"

namespace standin {

// The order of the members in the class decides the order of construction: the store needs the
// catalogue, the die key needs the store, and the route service needs the game server's port and
// the content's address.
StandIn::StandIn(const Options& options)
    : catalogue(Folder("catalogue")),
      store(catalogue, options.dataDir),
      dice(options.seed, store.SecretFor("die key")),
      server(*this, options.gamePort),
      web(options.webPort, [this](const QString& complaint) { Complain(complaint); }),
      content(web, Folder("content")),
      route(web, server.Port(), content.url) {
  web.Route("/pages/",
            [](const WebRequest& request) { return WebReply::File(Folder("pages"), request.rest); });
  web.Route("/support/", [](const WebRequest&) { return WebReply::File(Folder("pages"), "support.html"); });
  AddExtensions();
  for (const auto& extension : extensions) extension->Start();
  store.Save();
}

StandIn::~StandIn() {
  try {
    // An exception that left the destructor would end the program, so it becomes a complaint.
    store.Save();
  } catch (const std::exception& error) {
    Complain(error.what());
  }
}

QJsonObject StandIn::ClientSettings() const {
  const QJsonObject gameServer{
      {"name", "Local"}, {"host", "127.0.0.1"}, {"port", server.Port()}, {"contentUrl", content.url}};
  return {{"store", "CafeBazaar"},
          {"endpoint", "Router"},
          {"developmentBuild", true},
          {"routeUrls", QJsonArray::fromStringList(route.urls)},
          {"dieKey", dice.Key()},
          {"server", gameServer},
          {"termsUrl", web.Url("/pages/terms.html")},
          {"supportUrl", web.Url("/support/")},
          {"telegramUrl", web.Url("/pages/channel.html?telegram")},
          {"instagramUrl", web.Url("/pages/channel.html?instagram")},
          {"platformPageUrl", web.Url("/platform")},
          {"platformApiUrl", web.Url("/platform")}};
}

Extension& StandIn::Get(const QString& name) const {
  for (const auto& extension : extensions)
    if (extension->Name() == name) return *extension;
  throw Refusal("unknown extension");
}

void StandIn::Complain(const QString& complaint) {
  Log::Warning("[StandIn] " + complaint);
  complaints.append(complaint);
}

QString Folder(const QString& name) { return QString(DORNEL_STANDIN_DIR) + '/' + name; }

}  // namespace standin
