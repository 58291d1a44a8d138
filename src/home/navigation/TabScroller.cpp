/*
 * Turns a toggle going on into a page slide. The new page enters the back buffer beside the front
 * one, the holder moves both, and EndTransition() puts the old page away, swaps the buffers and
 * unblocks input. Listeners hear of the new tab when the slide starts, not when it ends.
 */
#include "home/navigation/TabScroller.h"

#include "app/analytics/AnalyticManager.h"
#include "app/dialogs/DialogManager.h"
#include "app/scenes/SceneLoader.h"
#include "app/sound/SoundManager.h"
#include "foundation/tween/Tween.h"
#include "platform/runtime/Shared.h"
#include "platform/runtime/Tweens.h"

void TabScroller::TabSelected(int index) {
  if (index == selectedIndex) return;
  QQuickItem* page = &Require(menuItems.value(index), "the tab's page");
  Shared<SceneLoader>().ToggleBlockRaycast(true);
  SoundManager::PlaySingleClip("Click");

  Reparent(page, buffers.BackBuffer());
  page->setPosition({});
  page->setVisible(true);
  const double dx = selectedIndex < index ? xDistance : -xDistance;
  // Placed relative to the front buffer because the holder never returns to its origin. At width
  // 1080, going from Home to Shop puts the back buffer 1080 to the right, and the holder then
  // moves 1080 to the left.
  buffers.BackBuffer()->setPosition(buffers.FrontBuffer()->position() + QPointF(dx, 0));
  selectedIndex = index;

  const auto slide = [this](double x) { bufferHolder->setPosition({x, 0}); };
  Tween::Create(bufferHolder, bufferHolder->x(), bufferHolder->x() - dx, slide, scrollDuration)
      .Ease(EaseType::CircOut);
  Tweens::DelayedCall(this, scrollDuration, [this] { EndTransition(); });
  TabChanged.Raise(static_cast<MenuTab>(index));
  Shared<TabChangeEvent>().RaiseEvent(static_cast<MenuTab>(index));
}

void TabScroller::ShowShop() {
  AnalyticManager::DesignEvent({"Buttons", "MainMenu", "GemPlus"});
  tabToggles.at(static_cast<int>(MenuTab::Shop))->SetIsOn(true);
}

void TabScroller::ResultClick(int result) {
  if (result == 1) DialogManager::Instance().ShowDialog("ShopDialog", DialogShowOption::ReplaceCurrent);
}

void TabScroller::OnStarted() {
  buffers = {bufferHolder->childItems().value(0), bufferHolder->childItems().value(1)};
  xDistance = holder->width();
  for (int index = 0; index < tabToggles.size(); ++index) {
    tabToggles[index]->ValueChanged.Subscribe(this, [this, index](bool isOn) {
      if (isOn) TabSelected(index);
    });
  }
  // Announces the initial tab to its toggle's listeners; TabSelected() returns early as the index
  // is unchanged.
  tabToggles.at(selectedIndex)->ValueChanged.Raise(true);
}

void TabScroller::EndTransition() {
  // Until the swap, the front buffer still holds the page being left.
  QQuickItem* shown = &Require(buffers.FrontBuffer()->childItems().value(0), "the shown page");
  Reparent(shown, inactiveHolder);
  shown->setVisible(false);
  buffers.SwapBuffers();
  Shared<SceneLoader>().ToggleBlockRaycast(false);
}
