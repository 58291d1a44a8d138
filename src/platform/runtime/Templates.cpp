#include "platform/runtime/Templates.h"

#include <QDirIterator>
#include <QQmlContext>

#include "platform/runtime/Stage.h"

namespace {

const QHash<QString, QUrl>& Addresses() {
  static const auto addresses = [] {
    QHash<QString, QUrl> found;
    for (QDirIterator files(":/qt/qml/Dornel", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
      const QFileInfo file = files.nextFileInfo();
      found.insert(file.baseName(), QUrl("qrc" + file.filePath()));
    }
    return found;
  }();
  return addresses;
}

}  // namespace

QQmlComponent* Templates::Find(const QString& name) {
  QQmlEngine& engine = Stage::Current().Engine();
  if (auto* loaded = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly)) return loaded;
  if (!Addresses().contains(name)) return nullptr;
  auto* source = new QQmlComponent(&engine, Addresses()[name], &engine);
  source->setObjectName(name);
  return source;
}

QQmlComponent* Templates::Get(const QString& name) {
  if (QQmlComponent* source = Find(name)) return source;
  throw Failure(QString("there is no template %1").arg(name));
}

QQuickItem* Templates::Instantiate(QQmlComponent* source, QQuickItem* parent, const QVariantMap& values) {
  Require(source, "the template");
  std::unique_ptr<QObject> object;
  {
    const Component::Batch batch;
    QQmlContext* context = source->creationContext();
    object.reset(source->beginCreate(context ? context : source->engine()->rootContext()));
    if (!object) throw Failure(source->errorString());
    source->setInitialProperties(object.get(), values);
    if (auto* item = qobject_cast<QQuickItem*>(object.get())) Reparent(item, parent);
    source->completeCreate();
  }
  if (source->isError()) throw Failure(source->errorString());
  auto* item = &Require(qobject_cast<QQuickItem*>(object.get()), "the template's root item");
  QQmlEngine::setObjectOwnership(object.release(), QQmlEngine::CppOwnership);
  Component::BeginAll(Subtree(item));
  return item;
}
