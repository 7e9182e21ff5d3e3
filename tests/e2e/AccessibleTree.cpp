/*
 * Reads the names of the objects in another program's window through blocking D-Bus calls.
 * Connect() has to succeed first: it asks the session bus for the address of the accessibility bus
 * and keeps the connection that the later calls use. NamesIn() then goes from the registry's root
 * to the application and on to its window, and CollectNames() walks down from there. A call that
 * fails counts as no children or an empty name, so a program that goes away midway shortens the
 * list and raises no error.
 */
#include "tests/e2e/AccessibleTree.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

namespace {

const QString AccessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
// The window itself is depth 0 and a call at depth 12 still adds its children, so names come from
// up to 13 levels below the window.
constexpr int MaxDepth = 12;
// Limits both the children read from one object and the names gathered in a whole walk.
constexpr int MaxObjects = 2000;
constexpr int CallTimeoutMs = 3000;

}  // namespace

bool TAccessibleTree::Connect() {
  QDBusInterface launcher(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                          QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus());
  const QDBusReply<QString> address = launcher.call(QStringLiteral("GetAddress"));
  if (!address.isValid() || address.value().isEmpty()) {
    FFailure = QStringLiteral("no accessibility bus in this session: ") + address.error().message();
    return false;
  }
  QDBusConnection bus =
      QDBusConnection::connectToBus(address.value(), QStringLiteral("glyphane-test-a11y"));
  if (!bus.isConnected()) {
    FFailure = QStringLiteral("the accessibility bus does not answer");
    return false;
  }
  FBus = bus;
  return true;
}

QList<TAccessibleTree::TObject> TAccessibleTree::Children(const TObject& object) const {
  QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path,
                                                     AccessibleInterface, "GetChildren");
  const QDBusMessage reply = FBus->call(call, QDBus::Block, CallTimeoutMs);
  QList<TObject> children;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
  // The reply is an array of pairs, service and path, which have to be read in exactly this order.
  // The service is kept with the path because a path means something only within its service.
  const QDBusArgument array = reply.arguments().constFirst().value<QDBusArgument>();
  array.beginArray();
  while (!array.atEnd() && children.size() < MaxObjects) {
    QString service;
    QDBusObjectPath path;
    array.beginStructure();
    array >> service >> path;
    array.endStructure();
    children.append({service, path.path()});
  }
  array.endArray();
  return children;
}

QString TAccessibleTree::Name(const TObject& object) const {
  QDBusMessage call = QDBusMessage::createMethodCall(
      object.service, object.path, QStringLiteral("org.freedesktop.DBus.Properties"), "Get");
  call << AccessibleInterface << QStringLiteral("Name");
  const QDBusMessage reply = FBus->call(call, QDBus::Block, CallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
  // Properties.Get wraps its result in a D-Bus variant, which has to be opened before the text can
  // be read.
  return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

std::optional<TAccessibleTree::TObject> TAccessibleTree::ChildNamed(const TObject& parent,
                                                                    const QString& name) const {
  // Costs one call for each child looked at, and the first of several with the same name wins.
  for (const TObject& child : Children(parent)) {
    if (Name(child) == name) return child;
  }
  return std::nullopt;
}

void TAccessibleTree::CollectNames(const TObject& object, int depth, QStringList& names) const {
  if (depth > MaxDepth) return;
  for (const TObject& child : Children(object)) {
    // Tested before each name is added, so once the list is full the callers up the recursion stop
    // too.
    if (names.size() >= MaxObjects) return;
    names.append(Name(child));
    CollectNames(child, depth + 1, names);
  }
}

std::optional<QStringList> TAccessibleTree::NamesIn(const QString& application,
                                                    const QString& window) const {
  // Children() and Name() use the connection without testing it, so this is the guard for a
  // missing Connect().
  if (!FBus) return std::nullopt;
  const TObject desktop{QStringLiteral("org.a11y.atspi.Registry"),
                        QStringLiteral("/org/a11y/atspi/accessible/root")};
  const std::optional<TObject> program = ChildNamed(desktop, application);
  if (!program) return std::nullopt;
  const std::optional<TObject> frame = ChildNamed(*program, window);
  if (!frame) return std::nullopt;
  QStringList names;
  CollectNames(*frame, 0, names);
  return names;
}
