#pragma once
// What a screen reader reads of a program's windows: the names of their accessible objects,
// read from outside over the session's accessibility bus (AT-SPI), as assistive technologies
// read them. Every walk is bounded in depth and in objects.

#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <optional>

class TAccessibleTree {
 public:
  // Connects to the accessibility bus of the D-Bus session, starting it if need be. False,
  // with the reason in Failure(), when the session has none.
  bool Connect();
  const QString& Failure() const { return FFailure; }

  // The names of every object inside the window named `window` of the application named
  // `application`, in the order of the tree; nothing when no such window is there.
  std::optional<QStringList> NamesIn(const QString& application, const QString& window) const;

 private:
  struct TObject {
    QString service;
    QString path;
  };
  QList<TObject> Children(const TObject& object) const;
  QString Name(const TObject& object) const;
  std::optional<TObject> ChildNamed(const TObject& parent, const QString& name) const;
  void CollectNames(const TObject& object, int depth, QStringList& names) const;

  std::optional<QDBusConnection> FBus;
  QString FFailure;
};
