/*
 * Links players to platform accounts and serves the platform's pages and JSON calls. The access
 * token names the player behind a web call, while the login token, handed out by the "login" call,
 * lets the game find the account's player through LoginWithQuvestoID. Neither is stored here: both
 * are worked out again from the username and compared. The account name and the coins traded on
 * the platform lie in the player's state.
 */
#include "standin/extensions/QuvestoPlatformExtension.h"

#include <QJsonDocument>

#include "standin/StandIn.h"

namespace standin {

QuvestoPlatformExtension::QuvestoPlatformExtension(StandIn& standIn) : Extension(standIn, "QuvestoPlatform") {
  On("GetAccessToken", &QuvestoPlatformExtension::GetAccessToken);
  On("LoginWithQuvestoID", &QuvestoPlatformExtension::LoginWithQuvestoID);
}

void QuvestoPlatformExtension::Start() {
  standIn.web.Route("/platform/", [](const WebRequest& request) {
    // An empty rest gives "start.html", "shop" gives "shop.html", and a name with a dot, such as
    // "style.css", is used as it is.
    const QString name = request.rest.isEmpty() ? "start" : request.rest;
    return WebReply::File(Folder("pages") + "/platform", name.contains('.') ? name : QString(name + ".html"));
  });
  standIn.web.Route("/platform/font.ttf", [](const WebRequest&) {
    return WebReply::File(Folder("../assets/fonts"), "Vazirmatn-Bold.ttf");
  });
  standIn.web.Route("/platform/coin.svg", [](const WebRequest&) {
    return WebReply::File(Folder("../assets/art/social"), "platform_coin.svg");
  });
  RouteApi("get-coin", &QuvestoPlatformExtension::GetCoin);
  RouteApi("account", &QuvestoPlatformExtension::GetAccount);
  RouteApi("register", &QuvestoPlatformExtension::RegisterAccount);
  RouteApi("login", &QuvestoPlatformExtension::LogIntoAccount);
  RouteApi("trade", &QuvestoPlatformExtension::Trade);
}

// Both values are needed: FindAccount passes over players without a quvestoId, and the name is
// what it compares.
void QuvestoPlatformExtension::Register(Player& player, const QString& accountName) {
  player.quvestoId = player.id;
  State(player).PutUtfString("account", accountName);
}

// "traded" is a running sum that goes below zero when more was spent than bought: a balance of 50
// and a sum of -20 make 30 coins.
int QuvestoPlatformExtension::Coins(Player& player) const {
  return player.Balance("quvestoCoin") + State(player).GetInt("traded");
}

QString QuvestoPlatformExtension::AccessToken(const Player& player) const {
  // The tail arrives altered if a client forgets to escape the token in a page's address.
  return store.SecretFor("platform token of " + player.username) + "+&#";
}

// The label differs from the one in AccessToken, so that each token has its own purpose.
QString QuvestoPlatformExtension::LoginToken(const Player& player) const {
  return store.SecretFor("platform login of " + player.username);
}

void QuvestoPlatformExtension::GetAccessToken(Request& request) {
  const Player& player = request.player;
  request.reply.PutBool("success", true).PutUtfString("token", AccessToken(player));
  request.reply.PutBool("is_linked_to_account", player.quvestoId.has_value());
  if (player.quvestoId) request.reply.PutInt("quvesto_id", *player.quvestoId);
}

void QuvestoPlatformExtension::LoginWithQuvestoID(Request& request) {
  const QString token = request.params.GetUtfString("token");
  // The holder may be another player than the one asking. The reply only describes that account;
  // the asking player is not changed.
  const Player* holder =
      store.FindPlayer([&](const Player& player) { return player.quvestoId && LoginToken(player) == token; });
  request.reply.PutBool("success", holder != nullptr);
  if (holder) {
    request.reply.PutSFSObject("user", holder->AccountRecord()).PutInt("quvesto_id", *holder->quvestoId);
  } else {
    request.reply.PutUtfString("message", "the platform does not know this login");
  }
}

void QuvestoPlatformExtension::RouteApi(const QString& path, ApiCall call) {
  // The route keeps this extension's pointer, so the extension must live as long as the web server
  // can call it.
  standIn.web.Route("/platform/api/user/" + path, [this, call](const WebRequest& request) {
    const QString authorization = QString::fromUtf8(request.headers.value("authorization"));
    Player* caller = store.FindPlayer(
        [&](const Player& player) { return "Bearer " + AccessToken(player) == authorization; });
    RefuseUnless(caller, "unknown access token");
    // A body that is not a JSON object arrives as an empty one, so its fields read as "" or 0 in
    // the calls.
    const WebReply reply = (this->*call)(*caller, QJsonDocument::fromJson(request.body).object());
    // A call may have changed the player, as Register and Trade do, so the store is saved before
    // the reply goes out.
    store.Save();
    return reply;
  });
}

// Names are compared exactly, including case; RegisterAccount and LogIntoAccount both trim theirs
// first, so that they agree.
Player* QuvestoPlatformExtension::FindAccount(const QString& accountName) {
  for (Player& player : store.players)
    if (player.quvestoId && State(player).GetUtfString("account") == accountName) return &player;
  return nullptr;
}

WebReply QuvestoPlatformExtension::GetCoin(Player& player, const QJsonObject&) {
  return WebReply::Json({{"resourceId", catalogue.ResourceId("quvestoCoin")}, {"amount", Coins(player)}});
}

WebReply QuvestoPlatformExtension::GetAccount(Player& player, const QJsonObject&) {
  return WebReply::Json({{"account", State(player).GetUtfString("account")},
                         {"player", player.name},
                         {"coins", Coins(player)}});
}

WebReply QuvestoPlatformExtension::RegisterAccount(Player& player, const QJsonObject& body) {
  const QString accountName = body["account"].toString().trimmed();
  // A name that is taken gets the same 409 as an empty one, even if the caller holds it already.
  if (accountName.isEmpty() || FindAccount(accountName)) return WebReply::Status(409);
  Register(player, accountName);
  return GetAccount(player, body);
}

WebReply QuvestoPlatformExtension::LogIntoAccount(Player&, const QJsonObject& body) {
  const Player* holder = FindAccount(body["account"].toString().trimmed());
  return holder ? WebReply::Json({{"token", LoginToken(*holder)}}) : WebReply::Status(404);
}

WebReply QuvestoPlatformExtension::Trade(Player& player, const QJsonObject& body) {
  const qint16 coins = static_cast<qint16>(body["coins"].toInt());
  // The amount is signed: buying adds and spending subtracts. With 30 coins, -30 is accepted and
  // leaves 0, while -31 gets 402.
  if (Coins(player) + coins < 0) return WebReply::Status(402);
  // Only the platform's sum changes; the balance won in the game stays as it is, and Coins joins
  // the two.
  State(player).PutInt("traded", State(player).GetInt("traded") + coins);
  return GetAccount(player, body);
}

}  // namespace standin
