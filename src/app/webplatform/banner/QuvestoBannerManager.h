#pragma once

#include "platform/content/Asset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// The coin banner's part of the remote content.
struct QuvestoBannerAsset {
  // None for an asset of another kind.
  static std::shared_ptr<QuvestoBannerAsset> FromAsset(const Asset& asset);

  QUrl picture;
  QString title;
};

// The banner that shows the player's platform coins.
class QuvestoBannerManager : public Component {
  Q_OBJECT
  TEMPLATED(QuvestoBannerManager)

 public:
  REF(Button, quvestoBanner)
  REF(Label, priceText)
  STATE(QUrl, picture, {})
  STATE(QString, title, {})

  void Init(const QString& price, const std::function<void()>& onClickAction);
  void UpdateQuvestoCoin(const QString& price) { priceText->text = price; }
};
