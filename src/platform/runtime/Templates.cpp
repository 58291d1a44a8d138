/*
 * Finds QML templates by name and makes live items from them. A map of names to addresses is built
 * from the resource tree at first use, and each component made from it stays with the engine as a
 * named child, where the next lookup finds it. Instantiate sets values and parent between the two
 * halves of creation, then begins the components of the new subtree.
 */
#include "platform/runtime/Templates.h"

#include <QQmlContext>
#include <QResource>

#include "platform/runtime/Stage.h"

namespace {

// Reads the resource tree directly: going through file infos costs a launch several milliseconds.
class ResourceFolder : QResource {
 public:
  explicit ResourceFolder(const QString& path) : QResource(path) {}

  void FindTemplates(const QString& path, QHash<QString, QUrl>& found) const {
    for (const QString& child : children()) {
      const QString childPath = path + '/' + child;
      if (child.endsWith(".qml", Qt::CaseInsensitive)) {
        // The key is the file name up to its first dot, so Row.qml is found as "Row". If two
        // folders hold the same name, the one visited later replaces the other.
        found.insert(child.section('.', 0, 0), QUrl("qrc" + childPath));
      } else if (const ResourceFolder folder(childPath); folder.isDir()) {
        folder.FindTemplates(childPath, found);
      }
    }
  }
};

const QHash<QString, QUrl>& Addresses() {
  static const auto addresses = [] {
    QHash<QString, QUrl> found;
    const QString root = ":/qt/qml/Dornel";
    ResourceFolder(root).FindTemplates(root, found);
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
    // Bindings and completion handlers wait for completeCreate, so they already see the values and
    // the parent set below. Until the release, a throw deletes the half-made object.
    object.reset(source->beginCreate(context ? context : source->engine()->rootContext()));
    if (!object) throw Failure(source->errorString());
    source->setInitialProperties(object.get(), values);
    if (auto* item = qobject_cast<QQuickItem*>(object.get())) Reparent(item, parent);
    source->completeCreate();
  }
  if (source->isError()) throw Failure(source->errorString());
  auto* item = &Require(qobject_cast<QQuickItem*>(object.get()), "the template's root item");
  // With C++ ownership the QML garbage collector leaves the item alone.
  QQmlEngine::setObjectOwnership(object.release(), QQmlEngine::CppOwnership);
  Component::BeginAll(Subtree(item));
  return item;
}
