#pragma once
// The about component: given a file, it fills the about form with the file's icon,
// version strings and file facts, and shows it.

#include "toolkit/Classes.h"

class TAPropos : public TComponent {
 public:
  static const char* StaticClassName() { return "TAPropos"; }
  explicit TAPropos(TComponent* Owner);
  ~TAPropos() override;

  const AnsiString& Filename() const { return FFilename; }
  void SetFilename(const AnsiString& Value);

  // Fills and shows the about form; returns when the user has closed it.
  void OpenDlg();

 private:
  TComponent* FOwnerComponent;
  AnsiString FFilename;
};
