/*
 * Creates one about form along with the component, shares it through the global AboutForm and
 * refills it on each OpenDlg. SetFilename has to come first: it stores the path here, for the icon
 * and the version strings, and in the form, which supplies it for the file line.
 */
#include "about/APropos.h"

#include "about/AboutDlg.h"
#include "about/VersionStep.h"
#include "platform/Shell.h"
#include "toolkit/SysUtils.h"

TAbout* AboutForm = nullptr;

TAPropos::TAPropos(TComponent* Owner) : TComponent(Owner), FOwnerComponent(Owner) {
  AboutForm = new TAbout(this);
}

TAPropos::~TAPropos() {
  if (AboutForm != nullptr) {
    delete AboutForm;
    AboutForm = nullptr;
  }
}

void TAPropos::SetFilename(const AnsiString& Value) {
  FFilename = Value;
  if (AboutForm != nullptr) AboutForm->SetAboutFileName(FFilename);
}

void TAPropos::OpenDlg() {
  const TAboutLabels labels{AboutForm->Label1,   AboutForm->Label2, AboutForm->Label3,
                            AboutForm->Label4,   AboutForm->Label5, AboutForm->Label6,
                            AboutForm->URLLink1, AboutForm->Label8, AboutForm->Label9,
                            AboutForm->Label7,   AboutForm->Label10};
  // ReadVersionStrings leaves the label of an absent key alone, so without this the previous
  // file's text would stay. Label7 and Label10 are left out because WriteFileLine sets both.
  for (TLabel* label :
       {labels.Label1, labels.Label2, labels.Label3, labels.Label4, labels.Label5, labels.Label6,
        static_cast<TLabel*>(labels.URLLink1), labels.Label8, labels.Label9}) {
    label->SetCaption("");
  }

  auto* ownerForm = dynamic_cast<TForm*>(FOwnerComponent);
  if (ownerForm == nullptr || !FileExists(FFilename)) return;

  HICON icon = ExtractIcon(ownerForm->Handle(), FFilename.c_str(), 0);
  if (icon != nullptr) {
    TIcon* picture = AboutForm->Image1->Picture()->Icon();
    // The picture gives up its old icon, which is destroyed here before the new one takes its
    // place.
    DestroyIcon(picture->ReleaseHandle());
    picture->SetHandle(icon);
  } else {
    AboutForm->Image1->Picture()->Clear();
  }

  // A resource that cannot be used is shown as no resource: the file line and the form
  // still come, since a click that shows nothing would look broken.
  ReadVersionStrings(FFilename, labels);
  WriteFileLine(AboutForm->AboutFileName(), labels);

  if (!AboutForm->Visible()) AboutForm->ShowModal();
}
