#pragma once
// The desktop's colour chooser.

#include <vector>

#include "toolkit/Classes.h"
#include "toolkit/Graphics.h"

class TColorDialog : public TComponent {
 public:
  static const char* StaticClassName() { return "TColorDialog"; }
  explicit TColorDialog(TComponent* AOwner);

  // The colour shown when the dialog opens (a system colour at its current value); after a
  // confirmed Execute the chosen RGB colour.
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }

  // Shows the dialog modally: true when the user confirms. The custom colours the user
  // made are kept for the next use only then.
  bool Execute();

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;

 private:
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TColorDialog>& PublishedProperties();

  TColor FColor = clBlack;
  std::vector<TColor> FCustomColors;
};
