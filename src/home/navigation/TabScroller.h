#pragma once

#include "foundation/containers/SwapChain.h"
#include "platform/ui/Toggle.h"

enum class MenuTab { Tournament, Home, Shop };

// The app-long channel of a TabScroller's tab changes.
struct TabChangeEvent {
  void RaiseEvent(MenuTab tab) const { TabChanged.Raise(tab); }

  Event<MenuTab> TabChanged;
};

// A three-tab pager that slides the incoming page in beside the shown one, with input blocked meanwhile.
class TabScroller : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  VALUE(double, scrollDuration, 0.3)
  // As wide as one page.
  REF(QQuickItem, holder)
  // Holds the two buffers; the front one starts with the Home page in it.
  REF(QQuickItem, bufferHolder)
  REF(QQuickItem, inactiveHolder)
  // Both by MenuTab.
  REFS(QQuickItem, menuItems)
  REFS(Toggle, tabToggles)

  Event<MenuTab> TabChanged;

  void TabSelected(int index);
  void ShowShop();
  void ResultClick(int result);

 private:
  void OnStarted() override;
  void EndTransition();

  SwapChain<Ref<QQuickItem>> buffers;
  double xDistance = 0;
  int selectedIndex = static_cast<int>(MenuTab::Home);
};
