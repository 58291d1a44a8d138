#pragma once

#include "foundation/carousel/CarouselIndicatorManager.h"
#include "foundation/carousel/CarouselInput.h"
#include "foundation/carousel/CarouselItemBehaviour.h"
#include "foundation/widgets/ReadOnlyAttribute.h"
#include "platform/ui/Button.h"

// A row of banners that is dragged sideways and snaps one of them to the middle. Its owner makes the
// banners under Content() and hands them to Initialize; it only moves them.
class Carousel : public Component {
  Q_OBJECT
  TEMPLATED(Carousel)

 public:
  REF(CarouselInput, input)
  REF(CarouselItemBehaviour, behaviour)
  // A sibling of the banners that marks the middle.
  REF(QQuickItem, center)
  OPTIONAL_REF(Button, leftButton)
  OPTIONAL_REF(Button, rightButton)
  VALUE(bool, infiniteScroll, true)
  VALUE(double, distanceBetweenItems, 650)
  VALUE(double, snapToCenterDuration, 0.2)
  VALUE(double, moveToNextItemDuration, 0.2)
  VALUE(bool, startFromFirstItem, false)
  VALUE(bool, startFromLastItem, false)
  VALUE(bool, showIndicator, false)
  OPTIONAL_REF(CarouselIndicatorManager, indicatorManager)
  READ_ONLY(bool, isInitialized, false)

  QQuickItem* Content() const { return center->parentItem(); }

  // Left to right. With fewer than two banners the carousel stays still.
  void Initialize(const std::vector<QQuickItem*>& newBanners);
  void Stop();
  void MoveTo(QQuickItem* banner, bool instantly);
  // Brings the neighbour on that side to the middle.
  void MoveLeft();
  void MoveRight();

  bool IsInitialized() const { return isInitialized; }
  const std::vector<Ref<QQuickItem>>& Banners() const { return banners; }
  int SelectedItemIndex() const { return selectedItemIndex; }
  bool IsInfiniteScroll() const { return infiniteScroll; }
  bool CanMoveLeft() const { return infiniteScroll || selectedItemIndex > 0; }
  bool CanMoveRight() const { return infiniteScroll || selectedItemIndex < Count() - 1; }
  QQuickItem* ClosestItemToCenter() const { return banners.at(ClosestIndex()); }

  Event<int> OnSelectedIndexChanged;

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  int Count() const { return static_cast<int>(banners.size()); }
  double OffsetOf(const Ref<QQuickItem>& banner) const;
  int ClosestIndex() const;

  void OnDrag(double distance);
  void OnDragEnd();
  void LayOut();
  void SnapToCenter(bool instantly);
  void Shift(double distance);
  void Slide(double distance, double seconds);
  void Arrange();
  void UpdateSelection();
  void ShowSelection();

  std::vector<Ref<QQuickItem>> banners;
  int selectedItemIndex = 0;
  // Measured from the middle.
  double leftborderX = 0;
  double rightborderX = 0;
  double differenceToMoveItems = 0;
};
