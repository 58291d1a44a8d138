/*
 * Takes chests from the player one at a time, draws their reward lists by weight, grants them and
 * reports them in the reply. All three commands end in OpenOne; they differ in which chests they
 * open and how many.
 */
#include "standin/extensions/ChestExtension.h"

namespace standin {

ChestExtension::ChestExtension(StandIn& standIn) : Extension(standIn, "Chest") {
  On("Open", &ChestExtension::OpenAll);
  On("OpenByType", [this](Request& request) {
    OpenOfType(request, request.player.Balance(request.params.GetInt("resource_id")));
  });
  On("OpenSingleByType", [this](Request& request) { OpenOfType(request, 1); });
}

void ChestExtension::OpenAll(Request& request) {
  SFSArray rewards;
  for (const SFSObject& chest : catalogue.Rows("chests_array")) {
    // The balance is read once for each row, so chests of the same kind that come out as rewards
    // stay closed.
    for (int left = request.player.Balance(chest.GetInt("resource_id")); left > 0; --left)
      OpenOne(request.player, chest, rewards);
  }
  request.reply.PutSFSArray("rewards", rewards);
}

void ChestExtension::OpenOfType(Request& request, int count) {
  const int resourceId = request.params.GetInt("resource_id");
  const SFSObject chest = catalogue.Row("chests_array", resourceId, "resource_id");
  // Without this, an empty balance would give "OpenByType" an empty list of rewards and let
  // "OpenSingleByType" try to take a chest that is not there.
  RefuseUnless(request.player.Balance(resourceId) > 0, "the player has no such chest");
  SFSArray rewards;
  for (int i = 0; i < count; ++i) OpenOne(request.player, chest, rewards);
  request.reply.PutInt("resource_id", resourceId).PutSFSArray("rewards", rewards);
}

void ChestExtension::OpenOne(Player& player, const SFSObject& chest, SFSArray& rewards) {
  player.Apply({{.resourceId = chest.GetInt("resource_id"), .amount = -1}});
  for (int i = 0; i < chest.GetInt("reward_count"); ++i) {
    const int listId = DrawList(chest);
    player.Grant(listId);
    SFSArray items;
    for (const Item& item : catalogue.List(listId)) items.AddSFSObject(item.ToSFSObject());
    rewards.AddSFSObject(SFSObject().PutInt("id", listId).PutSFSArray("resource_list_items", items));
  }
}

int ChestExtension::DrawList(const SFSObject& chest) {
  const std::vector<SFSObject> contents = chest.GetSFSArray("chest_items").Objects();
  int total = 0;
  for (const SFSObject& content : contents) total += content.GetInt("chance");
  RefuseUnless(total > 0, "the chest can hold nothing");
  int lot = dice.Between(1, total);
  const auto drawn = std::ranges::find_if(contents, [&lot](const SFSObject& content) {
    // With chances of 50, 30 and 20, a lot of 60 falls to 10 and then to -20, which picks the
    // second. A chance of 0 is never picked, since the lot starts at 1 or more.
    lot -= content.GetInt("chance");
    return lot <= 0;
  });
  return drawn->GetInt("reward_id");
}

}  // namespace standin
