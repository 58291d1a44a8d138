/*
 * Sends the chest commands and turns their replies into events. A reply that brings no rewards is
 * cancelled and announced as a refusal, so the readers can count on the rewards being there.
 */
#include "progression/chests/ChestHandler.h"

namespace {

ResourceListPtr ReadRewards(const SFSObject& response) {
  // The reply holds an array of lists, and listeners get a single one however many entries there
  // are.
  return ResourceList::MergeResourceLists(
      response.GetSFSArray("rewards").Map([](const SFSObject& list) { return ResourceList::New(list); }));
}

}  // namespace

void ChestHandler::Initialize() {
  RequestHandler::Initialize();
  AddReader(Commands::Open, &ChestHandler::OpenReceived);
  AddReader(Commands::OpenByType, &ChestHandler::OpenByTypeReceived);
  AddReader(Commands::OpenSingleByType, &ChestHandler::OpenByTypeReceived);
}

void ChestHandler::Open() {
  CreateCommand(Commands::Open);
  Send();
}

void ChestHandler::OpenByType(int resourceId) {
  CreateCommand(Commands::OpenByType);
  sFSObject.PutInt("resource_id", resourceId);
  Send();
}

void ChestHandler::OpenSingleByType(int resourceId) {
  CreateCommand(Commands::OpenSingleByType);
  sFSObject.PutInt("resource_id", resourceId);
  Send();
}

void ChestHandler::PreprocessCommand(const SFSObject& response) {
  // A missing "rewards" field counts as a refusal even if IsRefused lets the reply pass, so a
  // caller waiting for an opening still hears an answer.
  cancelCommand = IsRefused(response) || !response.ContainsKey("rewards");
  if (cancelCommand) OpenRefused.Raise();
}

void ChestHandler::OpenReceived(const SFSObject& response) { OpenChestReceived.Raise(ReadRewards(response)); }

void ChestHandler::OpenByTypeReceived(const SFSObject& response) {
  OnOpenChestByTypeReceived.Raise(response.GetInt("resource_id"), ReadRewards(response));
}
