#pragma once

#include <memory>
#include <typeinfo>

#include "standin/core/Extension.h"
#include "standin/core/GameServer.h"
#include "standin/dice/GameEvents.h"
#include "standin/web/ContentHost.h"
#include "standin/web/RouteService.h"

namespace standin {

struct Options {
  QString dataDir = {};  // empty: nothing outlives the run
  quint32 seed = 1;
  int gamePort = 0;  // 0: any free port
  int webPort = 0;
};

// Everything outside the client, on loopback. It listens from the moment it is made, and works on the thread
// and the clock of whoever made it. Its parts are public so that tests can steer them.
class StandIn {
 public:
  explicit StandIn(const Options& options = {});
  ~StandIn();

  // The settings file of a client that plays here.
  QJsonObject ClientSettings() const;

  Player& LocalPlayer() { return server.LocalPlayer(); }

  const std::vector<std::unique_ptr<Extension>>& Extensions() const { return extensions; }
  Extension& Get(const QString& name) const;

  template <class T>
  T& Get() const {
    for (const auto& extension : extensions)
      if (auto* found = dynamic_cast<T*>(extension.get())) return *found;
    throw std::logic_error(std::string("not in the list of extensions: ") + typeid(T).name());
  }

  // Notes something that a correct client never does. Tests fail on any complaint that they do not clear.
  void Complain(const QString& complaint);

  QStringList complaints;
  Catalogue catalogue;
  Store store;
  DiceSource dice;
  GameEvents games;
  GameServer server;
  WebServer web;
  ContentHost content;
  RouteService route;

 private:
  void AddExtensions();

  template <class T>
  void Add() {
    extensions.push_back(std::make_unique<T>(*this));
  }

  std::vector<std::unique_ptr<Extension>> extensions;
};

// The path of one of the stand-in's own folders: "catalogue", "content" or "pages".
QString Folder(const QString& name);

}  // namespace standin
