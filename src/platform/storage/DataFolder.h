#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The folder that outlives the app. Names are relative to it; what cannot be done throws a Failure.
// Until one is set it is a temporary folder that goes with the shared instances.
namespace DataFolder {

void Set(const QString& path);
QString Path(const QString& name = {});

// None only when there is no such file.
std::optional<QByteArray> Read(const QString& name);
// Owner-only, and all or nothing: a kill leaves the old file or the new one.
void Write(const QString& name, const QByteArray& bytes);
void Remove(const QString& name);

}  // namespace DataFolder
