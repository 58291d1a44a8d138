/*
 * Keeps local copies of the remote files that a catalogue lists by key. UpdateCatalogue replaces
 * that list as a whole; DownloadSize, Download and Load then look up a key in it and work from the
 * files that MissingFiles finds lacking. A file counts as present once its bytes have matched
 * their sum, which is remembered for the life of the object. Load gives an asset only when nothing
 * of the key is missing, so a Download normally comes first.
 */
#include "platform/content/ContentSystem.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "platform/http/Http.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Wait.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr auto cacheFolder = "content";
constexpr auto dataFile = "asset.json";

QString CachePath(const QString& cacheName) { return DataFolder::Path(cacheFolder) + '/' + cacheName; }

QByteArray ReadCached(const QString& cacheName) {
  // A file that cannot be opened reads as empty bytes, so it goes through the same sum check as a
  // damaged one.
  QFile file(CachePath(cacheName));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file cut short by a kill fails its sum at the next start, so the cache can spare itself safe writes.
bool WriteCached(const QString& cacheName, const QByteArray& bytes) {
  // Written bytes may still sit in Qt's buffer, so the flush has to succeed too before the file
  // counts as stored.
  QFile file(CachePath(cacheName));
  return QDir().mkpath(DataFolder::Path(cacheFolder)) && file.open(QIODevice::WriteOnly) &&
         file.write(bytes) == bytes.size() && file.flush();
}

// Returns false so that a caller can log and fail in one statement.
bool Fail(const QString& what, const QString& why) {
  Log::Error("[Content] " + what + ": " + why);
  return false;
}

}  // namespace

std::optional<ContentSystem::File> ContentSystem::File::FromJson(const QJsonObject& json) {
  // The sum becomes a file name, so nothing but 64 hex digits may pass. They must be lower case,
  // as Matches compares them with the output of toHex, and \z, unlike $, refuses a trailing line
  // break.
  static const QRegularExpression sumPattern("\\A[0-9a-f]{64}\\z");
  File file{json["name"].toString(), json["url"].toString(), json["size"].toInteger(),
            json["sha256"].toString()};
  // A size that is absent or no number reads as 0 and is refused here.
  if (file.size <= 0 || !sumPattern.match(file.sha256).hasMatch()) return std::nullopt;
  return file;
}

// Qt draws a picture at the size asked for only when its name ends in .svg.
QString ContentSystem::File::CacheName() const { return name.endsWith(".svg") ? sha256 + ".svg" : sha256; }

bool ContentSystem::File::Matches(const QByteArray& bytes) const {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == sha256.toLatin1();
}

Async<bool> ContentSystem::UpdateCatalogue(QString url) {
  const Http::Response response = co_await Http::Get(this, {.url = url});
  if (!response.Succeeded()) co_return Fail("catalogue", response.error);
  const QJsonValue keys = QJsonDocument::fromJson(response.body).object().value("keys");
  if (!keys.isObject()) co_return Fail("catalogue", "it lists no keys");

  // Filled apart from the live catalogue, so that a bad entry halfway through leaves the old one
  // whole.
  QHash<QString, std::vector<File>> updated;
  for (const QString& key : keys.toObject().keys()) {
    for (const QJsonValue entry : keys[key].toArray()) {
      const auto file = File::FromJson(entry.toObject());
      if (!file) co_return Fail("catalogue", "a file of " + key + " has no size or sum");
      // A size beyond any file of the game is the catalogue's mistake, and no answer could hold it.
      if (file->size > Http::largestAnswerBytes)
        co_return Fail("catalogue", QString("%1 of %2 claims %3 bytes, more than any answer may hold")
                                        .arg(file->name, key)
                                        .arg(file->size));
      updated[key].push_back(*file);
    }
  }
  catalogue = std::move(updated);
  co_return true;
}

qint64 ContentSystem::DownloadSize(const QString& key) {
  qint64 size = 0;
  for (const File& file : MissingFiles(key)) size += file.size;
  return size;
}

Async<bool> ContentSystem::Download(QString key, std::function<void(qint64)> onProgress) {
  // Each download holds its own copy of this function, so the total is shared through a pointer.
  // Steps of 100 from one file and 50 from another report 100, then 150.
  const auto count = [onProgress, total = std::make_shared<qint64>(0)](qint64 more) {
    *total += more;
    if (onProgress) onProgress(*total);
  };
  std::vector<Async<bool>> downloads;
  for (const File& file : MissingFiles(key)) downloads.push_back(DownloadFile(file, count));

  // The first file that fails fails the key: the player hears of it at once, and the rest stop.
  const auto failed = [](const Async<bool>& download) {
    // The result may be read only once the download has finished, so the order of the two tests
    // matters.
    return download.IsFinished() && !download.await_resume();
  };
  // With nothing to download, all_of holds for the empty list and the key succeeds at once.
  co_await WaitUntil([&] {
    return std::ranges::all_of(downloads, &Async<bool>::IsFinished) || std::ranges::any_of(downloads, failed);
  });
  // Read before the downloads are cancelled, so that cancelling cannot affect the outcome.
  const bool complete = std::ranges::none_of(downloads, failed);
  for (const auto& download : downloads) download.Cancel();
  co_return complete;
}

AssetPtr ContentSystem::Load(const QString& key) {
  // A key that the catalogue lacks has no missing files and passes this test; it ends as none
  // below, because no data was read.
  if (!MissingFiles(key).empty()) return nullptr;
  QJsonDocument data;
  QHash<QString, QUrl> files;
  for (const File& file : catalogue.value(key)) {
    // The asset knows files by their catalogue names, while the addresses point to the names in
    // the cache.
    files.insert(file.name, QUrl::fromLocalFile(CachePath(file.CacheName())));
    if (file.name == dataFile) data = QJsonDocument::fromJson(ReadCached(file.CacheName()));
  }
  return data.isObject() ? std::make_shared<Asset>(data.object(), files) : nullptr;
}

std::vector<ContentSystem::File> ContentSystem::MissingFiles(const QString& key) {
  std::vector<File> files = catalogue.value(key);
  std::erase_if(files, [this](const File& file) { return IsCached(file); });
  return files;
}

bool ContentSystem::IsCached(const File& file) {
  const QString cacheName = file.CacheName();
  // Hashing a whole file is slow, so each cache name is read and hashed only until it first
  // matches.
  if (!verified.contains(cacheName) && file.Matches(ReadCached(cacheName))) verified.insert(cacheName);
  return verified.contains(cacheName);
}

Async<bool> ContentSystem::DownloadFile(File file, std::function<void(qint64)> onMoreBytes) {
  // Lives in the coroutine's frame, which the progress callback refers to while the request runs.
  qint64 counted = 0;
  const Http::Request request{
      .url = transformFunc ? transformFunc(file.url) : file.url,
      .maxBytes = file.size,
      .onProgress = [&](qint64 received) { onMoreBytes(received - std::exchange(counted, received)); }};
  const Http::Response response = co_await Http::Get(this, request);
  if (!response.Succeeded()) co_return Fail(file.name, response.error);
  if (!file.Matches(response.body)) co_return Fail(file.name, "it does not match its sum");
  // Another key may have brought the same file meanwhile, and a picture may be reading it.
  if (!IsCached(file) && !WriteCached(file.CacheName(), response.body))
    co_return Fail(file.name, "it cannot be stored");
  verified.insert(file.CacheName());
  co_return true;
}
