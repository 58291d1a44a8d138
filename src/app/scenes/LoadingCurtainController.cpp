/*
 * Closes the curtain on SceneChanging, opens it on SceneChanged or SceneChangeFailed, and passes
 * the animator's two moments on as events. The blocker follows every switch, the animation and the
 * clips only those with UI.
 */
#include "app/scenes/LoadingCurtainController.h"

#include "app/scenes/SceneLoader.h"
#include "app/sound/SoundManager.h"

void LoadingCurtainController::OnCreated() {
  SceneLoader& sceneLoader = Shared<SceneLoader>();
  sceneLoader.SceneChanging.Subscribe(this, [this](SceneName, bool withUI) { SetCovered(true, withUI); });
  sceneLoader.SceneChanged.Subscribe(this, [this](SceneName, bool withUI) { SetCovered(false, withUI); });
  // This event carries no withUI, so the animator's flag tells whether a curtain is closed and
  // needs opening.
  sceneLoader.SceneChangeFailed.Subscribe(this, [this] { SetCovered(false, animator->GetBool("load")); });
  sceneLoader.RayCastBlockChanged.Subscribe(this, [this](bool isOn) { raycastBlocker->setVisible(isOn); });
  animator->OnMoment("OnCurtainIn", this, &LoadingCurtainController::OnCurtainIn);
  animator->OnMoment("OnCurtainOut", this, &LoadingCurtainController::OnCurtainOut);
}

void LoadingCurtainController::SetCovered(bool covered, bool withUI) {
  raycastBlocker->setVisible(covered);
  if (!withUI) return;
  animator->SetBool("load", covered);
  SoundManager::PlaySingleClip(covered ? clipIn : clipOut);
}

void LoadingCurtainController::OnCurtainIn() { OnFadeIn.Raise(); }

void LoadingCurtainController::OnCurtainOut() {
  raycastBlocker->setVisible(false);
  OnFadeOut.Raise();
}
