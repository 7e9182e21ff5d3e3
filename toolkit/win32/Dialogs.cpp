// The Win32 backend of the colour dialog: ChooseColor, with the dialog object's own custom
// colours.

#include "toolkit/Dialogs.h"

#include <array>

#include "toolkit/Forms.h"
#include "toolkit/win32/ControlPrivate.h"
// After windows.h.
#include <commdlg.h>

TColorDialog::TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TColorDialog::Execute() {
  std::array<COLORREF, 16> custom{};
  custom.fill(RGB(255, 255, 255));
  // With three stored colours, slots 0 to 2 take them and the other thirteen stay white; stored
  // colours beyond sixteen are ignored.
  for (size_t i = 0; i < custom.size() && i < FCustomColors.size(); ++i) {
    custom[i] = static_cast<COLORREF>(ColorToRGB(FCustomColors[i]));
  }
  CHOOSECOLORA choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = GetActiveWindow();
  choice.rgbResult = static_cast<COLORREF>(ColorToRGB(FColor));
  choice.lpCustColors = custom.data();
  choice.Flags = CC_RGBINIT | CC_FULLOPEN;
  // Cancelling and failing both end here, leaving FColor and the stored custom colours as they
  // were, even if the user edited some in the dialog.
  if (!ChooseColorA(&choice)) return false;
  FColor = static_cast<TColor>(choice.rgbResult);
  FCustomColors.assign(custom.begin(), custom.end());
  return true;
}
