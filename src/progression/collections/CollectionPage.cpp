/*
 * Ties the dice and cup panels to their tabs and decides which one a visit opens on. Every choice
 * of a tab ends in TabSelected, which leaves convert mode, refreshes the covers and starts the
 * playback of pending progress. A block covers the page while a panel plays or the first visit is
 * shown around, and UpdateBlock has to run whenever one of these changes.
 */
#include "progression/collections/CollectionPage.h"

#include "app/analytics/AnalyticManager.h"
#include "app/content/LiveopsAssetManager.h"
#include "app/counters/MenuPages.h"
#include "app/localdata/LocalData.h"
#include "platform/runtime/Layers.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Tweens.h"
#include "platform/runtime/Wait.h"
#include "social/profile/ProfileEvents.h"

namespace {

// Over the prompt, and under what the dialogs put between themselves and the scene.
constexpr int promptedButtonOrder = -2;

QUrl DefaultIcon(CollectionType type) {
  const auto assets = LiveopsAssetManager::Instance();
  const auto skin = assets ? assets->GetDefaultCollection(type) : nullptr;
  // Without the asset manager or a default skin the tab gets an empty picture address.
  return skin ? skin->icon : QUrl();
}

void ReportButton(const QString& name) { AnalyticManager::DesignEvent({"Collection", "Buttons", name}); }

}  // namespace

void CollectionPage::OnCreated() {
  diceTabPicture = DefaultIcon(CollectionType::dice);
  cupTabPicture = DefaultIcon(CollectionType::cup);
  unknownCardPicture = ResourcePicture(ResourceType::unknownDiceCard);
  SetUpTab(CollectionType::dice);
  SetUpTab(CollectionType::cup);

  MenuPages::Collections().OnPageEnter.Subscribe(this, &CollectionPage::OnShow);
  Shared<ProfileToCollectionEventHandler>().ShouldSwitchToThisPage.Subscribe(
      this, &CollectionPage::OnProfileToCollection);
  infoButton->Clicked.Subscribe(this, &CollectionPage::StartTutorial);
  tutorialCloseButton->Clicked.Subscribe(this, [this] {
    tutorial.Cancel();
    tutorialHolder->setVisible(false);
  });
}

void CollectionPage::SetUpTab(CollectionType type) {
  CollectionPanel& panel = Panel(type);
  panel.Initialize(type);
  panel.ModeChanged.Subscribe(this, [this](CollectionPanel* changed, bool entered) {
    currentConvertPanel = entered ? changed : nullptr;
  });
  panel.ProgressEnded.Subscribe(this, &CollectionPage::UpdateBlock);
  panel.backButton->Clicked.Subscribe(this, &CollectionPage::OnBackClicked);
  // This comes for the tab being left as well, which hides its panel; only the one turned on is
  // reported.
  Tab(type).ValueChanged.Subscribe(this, [this, type](bool on) {
    if (on) ReportButton(NameOf(type));
    TabSelected(type, on);
  });
}

void CollectionPage::OnEnabled() {
  dicePanel->CheckUnlockCovers();
  cupPanel->CheckUnlockCovers();
}

void CollectionPage::OnShow() {
  // The key's presence is the whole record. It is read before PromptFirstVisit, which writes it.
  const bool firstVisit = !LocalData::Map().ContainsKey(tutorialKey);
  const bool dicePending = PendingCardProgress::Find(CollectionType::dice).has_value();
  const bool cupPending = PendingCardProgress::Find(CollectionType::cup).has_value();
  cupIndicator->setVisible(cupPending);
  if (firstVisit) PromptFirstVisit();

  // A first visit opens on the dice, whose panel the prompt scrolls. Later, pending dice go before
  // pending cups, and with nothing pending the cup tab stays if it was on. A requested tab
  // overrides all of this.
  const bool cup = !firstVisit && !dicePending && (cupPending || cupToggle->isOn);
  SelectTab(requestedTab.value_or(cup ? CollectionType::cup : CollectionType::dice));
}

void CollectionPage::OnProfileToCollection(CollectionType type) {
  // Set only during the switch, so an OnShow raised by it opens this tab while later visits choose
  // for themselves.
  requestedTab = type;
  MenuPages::Collections().SwitchToThisPage();
  requestedTab.reset();
  // The menu raises no entry when this page is the current one already.
  SelectTab(type);
}

void CollectionPage::SelectTab(CollectionType type) {
  // A tab that is already on has no change to announce, so its panel is refreshed directly.
  if (Tab(type).isOn) return TabSelected(type, true);
  Tab(type).SetIsOn(true);
}

void CollectionPage::TabSelected(CollectionType type, bool select) {
  OnBackClicked();
  CollectionPanel& panel = Panel(type);
  panel.setVisible(select);
  if (!select) return;
  if (type == CollectionType::cup) cupIndicator->setVisible(false);
  // A refresh sets the bars to the final counts, which would disturb those still filling.
  if (!panel.IsPlaying()) panel.CheckUnlockCovers();
  panel.TranstionPendings();
  UpdateBlock();
}

void CollectionPage::OnBackClicked() {
  // Going back raises ModeChanged, which clears currentConvertPanel, so a second call does
  // nothing.
  if (currentConvertPanel) currentConvertPanel->BacktoNormal();
}

void CollectionPage::UpdateBlock() {
  block->setVisible(showingAround || dicePanel->IsPlaying() || cupPanel->IsPlaying());
}

Task CollectionPage::PromptFirstVisit() {
  LocalData::Map().PutNull(tutorialKey);
  showingAround = true;
  co_await Wait(0.1);
  // One second of delay and two of scrolling match the three waited below, so the block lifts
  // about when the scroll ends.
  dicePanel->CompleteScroll(2, 1);
  co_await Wait(3);
  showingAround = false;
  UpdateBlock();
  tutorialPrompt->setVisible(true);
  Layers::Lift(infoButton, Layer::Tumbik, promptedButtonOrder);
}

void CollectionPage::StartTutorial() {
  ReportButton("info");
  LocalData::Map().PutNull(tutorialKey);
  Layers::Drop(infoButton);
  tutorialPrompt->setVisible(false);
  tutorialHolder->setVisible(true);
  // Kept so that the close button can cancel a fade still under way.
  tutorial = FadeInTutorial();
}

Task CollectionPage::FadeInTutorial() {
  for (QQuickItem* part : tutorialParts) {
    // A tween left from an earlier showing would go on changing the opacity that is reset here.
    Tweens::KillAll(part);
    part->setOpacity(0);
  }
  for (QQuickItem* part : tutorialParts) {
    // Each fade overlaps the next by 0.1 seconds. With 4 parts the last starts at 1.5 seconds and
    // ends at 2.1.
    Tweens::Fade(this, part, 1, 0.6);
    co_await Wait(0.5);
  }
}
