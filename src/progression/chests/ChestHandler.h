#pragma once

#include "app/link/RequestHandler.h"
#include "app/resources/Resource.h"

// Opens chests. The server draws the rewards, and each event carries them merged into one list.
class ChestHandler : public RequestHandler {
 public:
  struct Commands {
    static constexpr auto Open = "Open";
    static constexpr auto OpenByType = "OpenByType";
    static constexpr auto OpenSingleByType = "OpenSingleByType";
  };

  QString Name() const override { return "Chest"; }
  void Initialize() override;

  void Open();
  void OpenByType(int resourceId);
  void OpenSingleByType(int resourceId);

  Event<ResourceListPtr> OpenChestReceived;
  // With the chest's resource id.
  Event<int, ResourceListPtr> OnOpenChestByTypeReceived;
  // The server opened nothing.
  Event<> OpenRefused;

 private:
  void PreprocessCommand(const SFSObject& response) override;
  void OpenReceived(const SFSObject& response);
  // Also OpenSingleByTypeReceived: both replies carry the same fields.
  void OpenByTypeReceived(const SFSObject& response);
};
