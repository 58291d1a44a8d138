/*
 * Checks the widgets that show prices, rewards and balances, using a small catalogue and a shared
 * user whose resources the tests change directly. The fixture loads the catalogue and puts a tick
 * timer on the canvas before a widget is shown. A test then initialises its widget and reads the
 * texts or the named views that are on the stage.
 */
#include "SmallCatalogue.h"
#include "StageFixture.h"
#include "app/resources/PriceButton.h"
#include "app/resources/ResourceListController.h"
#include "foundation/time/TickTimerManager.h"
#include "platform/runtime/Space.h"
#include "realtime/model/RealtimeGame.h"

using namespace SmallCatalogue;

class ResourceWidgetsTest : public StageFixture {
 protected:
  ResourceWidgetsTest() {
    Load();
    AddComponent<TickTimerManager>(&stage.Canvas());
  }

  // The amount stays 0 and only the expiry moves, so 0 milliseconds gives a ticket that ends at
  // now and replaces the one left by an earlier row.
  void GiveTicket(qint64 milliseconds) {
    user.ChangeResource({userId, ticket, 0, FromUnixMillis(now + milliseconds)});
  }

  // The views that show.
  QString Views() {
    QStringList names{"cost", "free", "ticket"};
    names.removeIf([this](const QString& name) { return !Shows(name); });
    return names.join(' ');
  }

  User& user = Shared<User>();
};

TEST_F(ResourceWidgetsTest, AnItemShowsItsAmountItsMinutesOrItsName) {
  auto* widget = Show<ResourceItem>("ResourceItem {}");
  // An amount loses its sign, and 3659 seconds, which is 60 minutes and 59 seconds, is cut down to
  // 60 minutes.
  const std::pair<ResourceListItem, QString> cases[] = {
      {ResourceListItem::New(gem, -150), "150"},
      {ResourceListItem::New(ticket, 1, std::chrono::seconds(3659)), "60 دقیقه"},
      {ResourceListItem::New(samovar, 1), "samovar"},
  };
  for (const auto& [item, text] : cases) {
    widget->Initialize(item);
    EXPECT_EQ(*widget->countText->text, text);
  }
}

TEST_F(ResourceWidgetsTest, AListGrowsUntilItIsCleared) {
  auto* list = Show<ResourceListController>("ResourceListController { width: 600 }");
  list->Initialize(ResourceManager::GetResourceList(gemsAndCoins));
  list->AddReward(ResourceManager::GetResourceList(coins));
  // A null list adds nothing, so the three rewards come from the two lists before it.
  list->AddReward(nullptr);
  EXPECT_EQ(Screen::Active("reward").size(), 3);
  list->Clear();
  EXPECT_EQ(Screen::Active("reward").size(), 0);
}

TEST_F(ResourceWidgetsTest, ACounterFollowsOnlyTheTypeThatItWasGivenLast) {
  auto* counter = Show<UserResourceItem>("UserResourceItem {}");
  counter->Initialize(ResourceType::gem, user);
  // The second call must drop the first type, or the later change to 5 gems would overwrite the 12
  // coins.
  counter->Initialize(ResourceType::quvestoCoin, user);
  EXPECT_EQ(Text("amount"), "0");
  user.ChangeResource({userId, coin, 12});
  user.ChangeResource({userId, gem, 5});
  EXPECT_EQ(Text("amount"), "12");
}

TEST_F(ResourceWidgetsTest, APriceButtonPicksItsView) {
  struct Case {
    std::optional<int> list;
    qint64 ticketLeft;
    IGamePtr game;
    QString views;
  };
  // A list that is absent, empty or without a price shows as free. A ticket with 1900 milliseconds
  // left no longer hides the cost, and a running game shows the cost even with a full minute left.
  const Case cases[] = {
      {price, 0, nullptr, "cost"},
      {noPrice, 0, nullptr, "free"},
      {emptyList, 0, nullptr, "free"},
      {std::nullopt, 0, nullptr, "free"},
      {price, 60'000, nullptr, "ticket"},
      {price, 1900, nullptr, "cost"},
      {price, 60'000, RealtimeGame::New({}), "cost"},
  };
  auto* button = Show<PriceButton>("PriceButton {}");
  for (const Case& row : cases) {
    // The ticket changes before Initialize, and one button serves all rows, so a view left over
    // from the row before would show up in Views.
    GiveTicket(row.ticketLeft);
    button->Initialize(ResourceManager::GetOptionalResourceList(row.list), user, row.game,
                       ResourceType::unlimitedTicket);
    EXPECT_EQ(Views(), row.views) << &row - cases;
  }
}

TEST_F(ResourceWidgetsTest, ThePriceReturnsWhenTheTicketRunsOut) {
  Show<PriceButton>("PriceButton {}")
      ->Initialize(ResourceManager::GetResourceList(price), user, nullptr, ResourceType::unlimitedTicket);
  // The ticket arrives after Initialize, so the button has to notice the change by itself. The two
  // runs add up to 5.1 seconds, just past its end.
  GiveTicket(5000);
  EXPECT_EQ(Text("ticket"), "00 ꞉ 05");
  Run(2.5);
  EXPECT_EQ(Views(), "ticket");
  Run(2.6);
  EXPECT_EQ(Views(), "cost");
}

TEST_F(ResourceWidgetsTest, ATicketsCountdownIsWrittenAsLargeAsThePriceAndItsPillStopsShortOfTheBadge) {
  auto* button = Show<PriceButton>("PriceButton { width: 260; height: 88 }");
  const auto showPrice = [&] {
    button->Initialize(ResourceManager::GetResourceList(price), user, nullptr, ResourceType::unlimitedTicket);
  };
  showPrice();
  const double priceSize = *Get<Label>("cost/amount")->fontSize;
  GiveTicket(60'000);
  showPrice();
  EXPECT_GE(*Get<Label>("ticket/amount")->fontSize, priceSize);
  // The ∞ badge takes the right half of the ticket picture's foot.
  const QRectF pill = Space::Bounds(Wait("ticket")->property("pill").value<QQuickItem*>());
  EXPECT_LE(pill.right(), Space::Center(Wait("ticket/icon")).x());
}
