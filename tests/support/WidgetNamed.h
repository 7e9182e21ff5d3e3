#pragma once
// A form's widget found as a user's tools find it, by the name that the form description
// gives its control (the toolkit names each control's widget after the control, and a form's
// window after the form). It is looked for among the application's windows and everything in
// them, or under one widget only; the test program stops with a message that names what it
// looked for when no widget of that name and type is there, or more than one.

#include <QApplication>
#include <QList>
#include <QString>
#include <QWidget>

namespace WidgetNamedDetail {

// Every widget of type W named `name`: `root` itself and any of its descendants.
template <class W>
void Collect(QWidget* root, const QString& name, QList<W*>& found) {
  if (root->objectName() == name) {
    if (auto* widget = qobject_cast<W*>(root)) found.append(widget);
  }
  found.append(root->findChildren<W*>(name));
}

}  // namespace WidgetNamedDetail

// The one widget of type W named `name`, under `under` (itself included) or, without it, in
// any of the application's windows.
template <class W = QWidget>
W* WidgetNamed(const QString& name, QWidget* under = nullptr) {
  QList<W*> found;
  if (under != nullptr) {
    WidgetNamedDetail::Collect(under, name, found);
  } else {
    for (QWidget* window : QApplication::topLevelWidgets())
      WidgetNamedDetail::Collect(window, name, found);
  }
  if (found.size() != 1) {
    const QString where = under != nullptr ? "under \"" + under->objectName() + "\""
                                           : QString("in the application's windows");
    qFatal("%s %s named \"%s\" %s", found.isEmpty() ? "No" : "More than one",
           W::staticMetaObject.className(), qPrintable(name), qPrintable(where));
  }
  return found.front();
}
