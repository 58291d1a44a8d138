/*
 * Wires pages, tabs and channels together on creation, then makes the start page current. A tab's
 * click, a channel's request and the start all end in SetPage. Channels are heard only while the
 * menu is enabled.
 */
#include "foundation/menu/MenuManager.h"

void MenuManager::OnCreated() {
  std::vector<Ref<MenuPage>> pagesInOrder;
  for (const PageData* entry : pages) {
    pagesInOrder.push_back(entry->page);
    entry->menuIndicator->InjectData(this, entry->page);
    entry->page->InjectData(entry->Channel());
  }
  menuManagerAnimation->SetPages(std::move(pagesInOrder));
}

void MenuManager::OnEnabled() {
  for (const PageData* entry : pages) {
    entry->Channel().ShouldSwitchToThisPage.Subscribe(this, &MenuManager::SwitchToPageWithEvent);
  }
}

void MenuManager::OnStarted() {
  menuManagerAnimation->InitialPageActivation(startPage);
  SetPage(startPage);
}

void MenuManager::OnDisabled() {
  for (const PageData* entry : pages) entry->Channel().ShouldSwitchToThisPage.Unsubscribe(this);
}

void MenuManager::SetPage(MenuPage* page) {
  // Choosing the current page again makes both fields name it, and nothing is played.
  previousPage = std::exchange(currentPage, page);
  if (previousPage == page) return;
  // The old page leaves before the new one enters, with the slide and the tabs in between. The
  // first call has no old page.
  if (previousPage) previousPage->ExitPage();
  menuManagerAnimation->AnimatePages(currentPage, previousPage);
  if (const PageData* previous = PreviousPageData()) previous->menuIndicator->ExitPage();
  SelectedPageData().menuIndicator->EnterPage();
  currentPage->EnterPage();
}

void MenuManager::SwitchToPageWithEvent(MenuPageEvent* pageEvent) {
  for (const PageData* entry : pages) {
    // Comparing addresses is enough, because a name always yields the same channel.
    if (&entry->Channel() == pageEvent) return SetPage(entry->page);
  }
}

const PageData* MenuManager::Find(const MenuPage* page) const {
  const auto found =
      std::ranges::find_if(pages, [page](const PageData* entry) { return entry->page == page; });
  return found == pages.end() ? nullptr : *found;
}
