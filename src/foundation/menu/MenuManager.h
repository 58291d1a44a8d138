#pragma once

#include "foundation/menu/MenuIndicator.h"
#include "foundation/menu/MenuManagerAnimation.h"

// A page of a menu with its tab and the name of its channel.
class PageData : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  REF(MenuPage, page)
  REF(MenuIndicator, menuIndicator)
  VALUE(QString, pageEvent, {})

  MenuPageEvent& Channel() const { return MenuPageEvent::Named(pageEvent); }
};

// Side-by-side pages, of which one is current from the first frame on.
class MenuManager : public Component {
  Q_OBJECT
  TEMPLATED(MenuManager)

 public:
  // Left to right.
  REFS(PageData, pages)
  REF(MenuManagerAnimation, menuManagerAnimation)
  REF(MenuPage, startPage)

  void SetPage(MenuPage* page);
  void SwitchToPageWithEvent(MenuPageEvent* pageEvent);

  const PageData& SelectedPageData() const { return Require(Find(currentPage), "the current page's entry"); }
  // None before the first switch.
  const PageData* PreviousPageData() const { return Find(previousPage); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;

 private:
  const PageData* Find(const MenuPage* page) const;

  Ref<MenuPage> currentPage;
  Ref<MenuPage> previousPage;
};
