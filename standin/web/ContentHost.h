#pragma once

#include "standin/web/WebServer.h"

namespace standin {

// Serves each folder of content/ as one remote content key, and the catalogue that lists them.
class ContentHost {
 public:
  enum class Fault { None, CatalogueDown, FilesDown, FilesCorrupt };

  ContentHost(WebServer& web, const QString& directory);

  const QString url;
  Fault fault = Fault::None;
  QStringList hiddenKeys;  // left out of the catalogue
  QString drippingFile;    // "key/name": its body goes a byte a second
  qint64 claimedSize = 0;  // above 0, the catalogue states it as each file's size
  int filesServed = 0;

 private:
  WebReply ServeCatalogue() const;
  WebReply ServeFile(const QString& name);

  QString directory;
};

}  // namespace standin
