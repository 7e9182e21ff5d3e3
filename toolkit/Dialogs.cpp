#include "toolkit/Dialogs.h"

#include <QApplication>
#include <QColorDialog>

#include "toolkit/PropertyTable.h"
#include "toolkit/private/QtBridge.h"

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

const TPropertyTable<TColorDialog>& TColorDialog::PublishedProperties() {
  static const TPropertyTable<TColorDialog> table{
      {{"Color", Setter(&TColorDialog::SetColor, ColorFromName)}},
      {// The desktop's own look.
       {"Ctl3D", TIgnoredKind::Boolean}}};
  return table;
}

bool TColorDialog::SetPublished(const AnsiString& name, const TPropertyValue& value,
                                TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TComponent::SetPublished(name, value, reader);
}
