#include "standin/web/ContentHost.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>

namespace standin {

ContentHost::ContentHost(WebServer& web, const QString& directory)
    : url(web.Url("/content")), directory(directory) {
  web.Route("/content/catalog.json", [this](const WebRequest&) { return ServeCatalogue(); });
  web.Route("/content/", [this](const WebRequest& request) { return ServeFile(request.rest); });
}

WebReply ContentHost::ServeCatalogue() const {
  if (fault == Fault::CatalogueDown) return WebReply::Status(503);
  QJsonObject keys;
  for (const QString& key : QDir(directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (hiddenKeys.contains(key)) continue;
    QJsonArray files;
    for (const QString& name : QDir(directory + '/' + key).entryList(QDir::Files)) {
      const QString path = key + '/' + name;
      const QByteArray bytes = WebReply::File(directory, path).body;
      const QString sum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
      files.append(QJsonObject{{"name", name},
                               {"url", QString(url + '/' + path)},
                               {"size", claimedSize > 0 ? claimedSize : bytes.size()},
                               {"sha256", sum}});
    }
    keys.insert(key, files);
  }
  return WebReply::Json({{"keys", keys}});
}

WebReply ContentHost::ServeFile(const QString& name) {
  if (fault == Fault::FilesDown) return WebReply::Status(503);
  ++filesServed;
  WebReply reply = WebReply::File(directory, name);
  if (fault == Fault::FilesCorrupt && !reply.body.isEmpty()) reply.body.back() ^= 1;  // the size stays right
  if (name == drippingFile) reply.dripSeconds = 1;
  return reply;
}

}  // namespace standin
