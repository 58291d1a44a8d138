#pragma once

#include "app/dialogs/DialogManager.h"
#include "app/resources/ResourceItem.h"

// Presents a reward list item by item. The goods themselves have already come from the server.
class RewardDialog : public Dialog {
  Q_OBJECT
  TEMPLATED(RewardDialog)

 public:
  REF(ResourceItem, resourceItem)
  REF(Animator, animator)
  REF(Button, collectButton)
  // The title view.
  REF(QQuickItem, holder)
  REF(Label, leaderBoardTitle)
  REF(QQuickItem, regularRewradParticle)
  REF(QQuickItem, regularRewradGlow)
  REF(QQuickItem, quvestoCoinRewradParticle)
  REF(QQuickItem, quvestoCoinGLowParticle)
  // A leaderboard prize, or a list that begins with a physical one: it gets a title and grander effects.
  STATE(bool, isPhysical, false)
  STATE(int, itemCount, 0)
  STATE(int, index, 0)

  // Gives none when the show is deferred. An empty list closes the dialog at once.
  static RewardDialog* Show(const ResourceListPtr& list, bool leaderBoardWinner = false,
                            DialogShowOption option = DialogShowOption::OnTop,
                            std::optional<int> userRank = std::nullopt);

  void CollectClicked();
  void EnableCollectButton() { collectButton->interactable = true; }

 private:
  void OnCreated() override;
  void OnShow() override;
  void OnClose() override;

  void Fill(const ResourceListPtr& list, bool leaderBoardWinner, std::optional<int> rank);
  Task ShowItem();
  void OnConfetiParticle() { quvestoCoinRewradParticle->setVisible(isPhysical); }
  void OnRewardDialogShow();
  void SupportPageOpened();

  ResourceListPtr resourceList;
  std::optional<int> userRank;
};
