#pragma once

#include <QUrl>

#include "app/collections/CollectionType.h"
#include "platform/runtime/Event.h"

// Shared. The local player has saved this avatar picture and name.
struct ChangeProfileEventHandler {
  void RaiseChangeProfileEvent(const QUrl& avatar, const QString& name) const {
    OnProfileChanged.Raise(avatar, name);
  }

  Event<QUrl, QString> OnProfileChanged;
};

// Shared. A profile card asks the collection page to show that collection.
struct ProfileToCollectionEventHandler {
  void RaiseEnterPageEvent(CollectionType type) const { ShouldSwitchToThisPage.Raise(type); }

  Event<CollectionType> ShouldSwitchToThisPage;
};
