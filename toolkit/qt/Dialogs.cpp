// The Qt backend of the colour dialog: Qt's own, with the dialog object's custom colours.

#include "toolkit/Dialogs.h"

#include <QApplication>
#include <QColorDialog>

#include "toolkit/qt/QtBridge.h"

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TColorDialog::Execute() {
  // Qt keeps the custom colours for the whole program; this dialog object keeps its own,
  // and hands them to Qt only while it is open.
  const int slotCount = QColorDialog::customCount();
  for (int i = 0; i < slotCount; ++i) {
    const bool known = static_cast<size_t>(i) < FCustomColors.size();
    QColorDialog::setCustomColor(
        i, known ? ToQColor(FCustomColors[static_cast<size_t>(i)]) : QColor(Qt::white));
  }
  QColorDialog dialog(ToQColor(FColor), QApplication::activeWindow());
  dialog.setOption(QColorDialog::DontUseNativeDialog, false);
  if (dialog.exec() != QDialog::Accepted) return false;
  FColor = FromQColor(dialog.selectedColor());
  FCustomColors.clear();
  for (int i = 0; i < slotCount; ++i)
    FCustomColors.push_back(FromQColor(QColorDialog::customColor(i)));
  return true;
}
