/*
 * Maps names to files in one shared folder and reads, replaces or deletes them whole. They all
 * find the folder through Path, so the first use without a Set creates the temporary one and
 * settles the path.
 */
#include "platform/storage/DataFolder.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Shared.h"

namespace {

struct Folder {
  QString path;
  std::optional<QTemporaryDir> temporary;
};

}  // namespace

void DataFolder::Set(const QString& path) {
  if (!QDir().mkpath(path) || !QFileInfo(path).isWritable())
    throw Failure("cannot use the data folder " + path);
  Shared<Folder>().path = QDir(path).absolutePath();
}

QString DataFolder::Path(const QString& name) {
  Folder& folder = Shared<Folder>();
  // The temporary folder is held beside the path, since it deletes itself when destroyed.
  if (folder.path.isEmpty()) folder.path = folder.temporary.emplace().path();
  return name.isEmpty() ? folder.path : folder.path + '/' + name;
}

std::optional<QByteArray> DataFolder::Read(const QString& name) {
  QFile file(Path(name));
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) throw Failure("cannot read " + name + ": " + file.errorString());
  return file.readAll();
}

void DataFolder::Write(const QString& name, const QByteArray& bytes) {
  // Collects the bytes in a temporary file that only commit puts in place of the old one. The
  // permissions are set before the bytes go in.
  QSaveFile file(Path(name));
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(bytes) == bytes.size() && file.commit();
  if (!written) throw Failure("cannot write " + name + ": " + file.errorString());
}

void DataFolder::Remove(const QString& name) {
  QFile file(Path(name));
  if (file.exists() && !file.remove()) throw Failure("cannot delete " + name + ": " + file.errorString());
}
