#pragma once

#include "foundation/menu/MenuPage.h"
#include "platform/ui/Toggle.h"
#include "progression/collections/CollectionPanel.h"

// The menu's page of dice and cup skins, with its tabs and its tutorial.
class CollectionPage : public MenuPage {
  Q_OBJECT
  TEMPLATED(CollectionPage)

 public:
  static constexpr auto tutorialKey = "collection_tutorial";

  REF(CollectionPanel, dicePanel)
  REF(CollectionPanel, cupPanel)
  REF(Toggle, diceToggle)
  REF(Toggle, cupToggle)
  // Cup progress is waiting to be played.
  REF(QQuickItem, cupIndicator)
  REF(QQuickItem, block)
  REF(Button, infoButton)
  REF(QQuickItem, tutorialPrompt)
  REF(QQuickItem, tutorialHolder)
  REF(Button, tutorialCloseButton)
  REFS(QQuickItem, tutorialParts)
  STATE(QUrl, diceTabPicture, {})
  STATE(QUrl, cupTabPicture, {})
  STATE(QUrl, unknownCardPicture, {})

 private:
  void OnCreated() override;
  void OnEnabled() override;

  void SetUpTab(CollectionType type);
  void OnShow();
  void OnProfileToCollection(CollectionType type);
  void SelectTab(CollectionType type);
  // DiceTabSelected and CupTabSelected in one: the tabs differ only in their type.
  void TabSelected(CollectionType type, bool select);
  void OnBackClicked();
  void UpdateBlock();

  Task PromptFirstVisit();
  void StartTutorial();
  Task FadeInTutorial();

  CollectionPanel& Panel(CollectionType type) {
    return type == CollectionType::dice ? *dicePanel : *cupPanel;
  }
  Toggle& Tab(CollectionType type) { return type == CollectionType::dice ? *diceToggle : *cupToggle; }

  Ref<CollectionPanel> currentConvertPanel;
  // The tab that a profile card is turning the menu to.
  std::optional<CollectionType> requestedTab;
  bool showingAround = false;
  Task tutorial;
};
