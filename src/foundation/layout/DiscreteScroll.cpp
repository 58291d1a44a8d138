#include "foundation/layout/DiscreteScroll.h"

#include "foundation/tween/Tween.h"
#include "foundation/utility/ItemExtensions.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Templates.h"

namespace {

constexpr double settleSeconds = 0.25;

}  // namespace

void DiscreteScroll::AddItem(QQuickItem* page) {
  ReparentInPlace(page, content);
  page->setSize(itemSize);
  // A row places its items sideways only.
  page->setY(0);
  ++count;
  dotBox->setVisible(count > 1);
  if (count > 1) Instantiate(dotTemplate, dotBox);
}

void DiscreteScroll::Clear() {
  TransformExtensions::DestroyAllChildren(content);
  for (QQuickItem* dot : dotBox->childItems()) {
    if (dot != currentDot) Destroy(dot);
  }
  count = 0;
}

void DiscreteScroll::OnCreated() {
  // The settling waits for the frame, by when the view has begun the flick that it must stop.
  Input::PointerReleased.Subscribe(this, [this] { wasReleased = isVisible(); });
  RequestFrames();
}

void DiscreteScroll::OnFrame() {
  if (!std::exchange(wasReleased, false) || count < 2) return;
  const double position = scrollView->HorizontalPosition();
  const int last = count - 1;
  // Halves go to the even page.
  const int index = std::clamp(static_cast<int>(std::nearbyint(position * last)), 0, last);
  SetSiblingIndex(currentDot, index);
  scrollView->StopMovement();
  const auto scroll = [view = scrollView](double next) { view->SetHorizontalPosition(next); };
  Tween::Create(scrollView, position, static_cast<double>(index) / last, scroll, settleSeconds)
      .Ease(EaseType::SinOut);
}
