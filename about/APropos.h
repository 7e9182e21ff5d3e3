#pragma once
// The about component: given a file, it fills the about form with the file's icon,
// version strings and file facts, and shows it.

#include "toolkit/Classes.h"

class TAbout;

class TAPropos : public TComponent {
 public:
  static const char* StaticClassName() { return "TAPropos"; }
  // Creates the about form, hidden and owned by this component.
  explicit TAPropos(TComponent* Owner);
  // Frees the about form, then the component.
  ~TAPropos() override;

  const AnsiString& Filename() const { return FFilename; }
  // The form holds the same path for its file line.
  void SetFilename(const AnsiString& Value);

  // Clears the form, fills it from Filename and shows it modally; returns when the user
  // has closed it, or at once where there is nothing to show (no form owns this component,
  // or no file is there).
  void OpenDlg();

 private:
  TComponent* FOwnerComponent;
  AnsiString FFilename;
};

// The program's about form; an application has at most one about component.
extern TAbout* AboutForm;
