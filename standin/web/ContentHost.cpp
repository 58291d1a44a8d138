/*
 * Publishes a directory tree over HTTP, with switches that make it misbehave. Both routes read
 * file contents through Body, so the sizes and checksums in the catalogue describe the same bytes
 * that a download gets, padding included. The files are read anew for each request, and the
 * switches are looked up then too, so a change takes effect on the next one.
 */
#include "standin/web/ContentHost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

namespace standin {

ContentHost::ContentHost(WebServer& web, const QString& directory)
    : url(web.Url("/content")), directory(directory) {
  // Both prefixes match this path; the server prefers the longer one, so the catalogue is not
  // looked up as a file.
  web.Route("/content/catalog.json", [this](const WebRequest&) { return ServeCatalogue(); });
  web.Route("/content/", [this](const WebRequest& request) { return ServeFile(request.rest); });
}

QStringList ContentHost::Paths() const {
  QStringList paths;
  for (const QString& key : QDir(directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    for (const QString& name : QDir(directory + '/' + key).entryList(QDir::Files))
      paths.append(key + '/' + name);
  }
  return paths;
}

QByteArray ContentHost::Body(const QString& path) const {
  QByteArray bytes = WebReply::File(directory, path).body;
  if (largePictures > 0 && path.endsWith(".svg")) {
    const QStringList pictures = Paths().filter(QRegularExpression("\\.svg$"));
    // A picture of 30,000 bytes gets 72,400 spaces to reach the default 102,400. For one already
    // larger the count is negative and append adds nothing.
    if (pictures.indexOf(path) < largePictures) bytes.append(largePictureSize - bytes.size(), ' ');
  }
  return bytes;
}

WebReply ContentHost::ServeCatalogue() const {
  if (fault == Fault::CatalogueDown) return WebReply::Status(503);
  QJsonObject keys;
  const QStringList paths = Paths();
  for (qsizetype i = 0; i < paths.size(); ++i) {
    const QString& path = paths[i];
    const QString key = path.section('/', 0, 0);
    if (hiddenKeys.contains(key)) continue;
    const QByteArray bytes = Body(path);
    const QString sum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    // The index counts hidden files too. With two mirrors, files 0 and 2 name the first and file 1
    // the second.
    const QString host = mirrors.isEmpty() ? url : mirrors[i % mirrors.size()];
    QJsonArray files = keys[key].toArray();
    files.append(QJsonObject{{"name", path.section('/', 1)},
                             {"url", QString(host + '/' + path)},
                             {"size", claimedSize > 0 ? claimedSize : bytes.size()},
                             {"sha256", sum}});
    // toArray gave a copy, so the longer array has to be put back under its key.
    keys.insert(key, files);
  }
  return WebReply::Json({{"keys", keys}});
}

WebReply ContentHost::ServeFile(const QString& name) {
  if (fault == Fault::FilesDown) return WebReply::Status(503);
  // Counts requests, including those that end in 404 below, but not those refused by FilesDown.
  ++filesServed;
  WebReply reply{.mimeType = WebReply::File(directory, name).mimeType, .body = Body(name)};
  if (reply.body.isEmpty()) return WebReply::Status(404);
  if (fault == Fault::FilesCorrupt) reply.body.back() ^= 1;  // the size stays right
  if (name != faultyFile) return reply;
  switch (fileFault) {
    case FileFault::DripsEverySecond:
      reply.dripSeconds = 1;
      break;
    case FileFault::DripsEveryFiveSeconds:
      reply.dripSeconds = 5;
      break;
    case FileFault::StallsAfterAKilobyte:
      // The full size must be taken before the cut. A file of 5000 bytes states 5000 and sends
      // 1024 after a second; the server then holds the connection open for the 3976 that never
      // come.
      reply.statedSize = reply.body.size();
      reply.body.truncate(1024);
      reply.dripSeconds = 1;
      reply.dripBytes = 1024;
      break;
    case FileFault::Refused:
      return WebReply::Status(503);
  }
  return reply;
}

}  // namespace standin
