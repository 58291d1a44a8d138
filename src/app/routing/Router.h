#pragma once

#include <functional>

#include "app/routing/RouteData.h"
#include "platform/runtime/Task.h"

// Asks the route service which game server to use. Its requests end with it.
class Router : public Owner {
 public:
  using OnCompleted = std::function<void(const RouteData&)>;
  using OnError = std::function<void(const QString&)>;

  // Exactly one of the callbacks is called, unless another lookup takes this one's place.
  void GetRouteData(const QString& platform, const QString& buildStore, OnCompleted onRouteCompleted,
                    OnError onRouteError);

 private:
  // One lookup, shared by the addresses that race in it.
  struct Lookup {
    QString platform;
    QString buildStore;
    OnCompleted onCompleted;
    OnError onError;
    double startTime = 0;
    int currentRetry = 0;
    int errorCount = 0;
  };

  struct Outcome {
    std::optional<RouteData> answer;
    QString error;
  };

  void QueryAllAddresses();
  Task QuerySavedAddress(QString address);
  Task Race(QString address, int addressCount);
  Async<Outcome> Query(QString address);
  QString QueryText(const QString& address) const;
  void Deliver(const RouteData& answer);

  Lookup lookup;
};
