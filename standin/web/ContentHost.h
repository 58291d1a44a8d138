#pragma once

#include "standin/web/WebServer.h"

namespace standin {

// Serves each folder of content/ as one remote content key, and the catalogue that lists them.
class ContentHost {
 public:
  enum class Fault { None, CatalogueDown, FilesDown, FilesCorrupt };
  enum class FileFault { DripsEverySecond, DripsEveryFiveSeconds, StallsAfterAKilobyte, Refused };

  ContentHost(WebServer& web, const QString& directory);

  const QString url;
  Fault fault = Fault::None;
  QStringList hiddenKeys;  // left out of the catalogue
  QString faultyFile;      // "key/name": it alone fails, as `fileFault` says
  FileFault fileFault = FileFault::DripsEverySecond;
  qint64 claimedSize = 0;  // above 0, the catalogue states it as each file's size
  // The first pictures, in the catalogue's order, are padded with spaces to this size, as heavier art is.
  int largePictures = 0;
  qint64 largePictureSize = 100 << 10;
  // Hosts that the catalogue names for the files in turn, in place of this one.
  QStringList mirrors;
  int filesServed = 0;

 private:
  WebReply ServeCatalogue() const;
  WebReply ServeFile(const QString& name);
  // "key/name" of every file, in the catalogue's order.
  QStringList Paths() const;
  QByteArray Body(const QString& path) const;

  QString directory;
};

}  // namespace standin
