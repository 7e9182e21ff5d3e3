/*
 * Builds the about form from its description and handles its two clicks. The constructor publishes
 * the controls and handlers by name and then reads the description; the version and file captions
 * are set later from outside.
 */
#include "about/AboutDlg.h"

#include "platform/Shell.h"
#include "platform/ShellExecute.h"

TAbout::TAbout(TComponent* Owner) : TForm(Owner) {
  TPublishedNames& names = Published();
  names.Field("Image1", Image1);
  names.Field("Button1", Button1);
  names.Field("Label1", Label1);
  names.Field("Label2", Label2);
  names.Field("Bevel1", Bevel1);
  names.Field("Label3", Label3);
  names.Field("Label4", Label4);
  names.Field("Label5", Label5);
  names.Field("Label6", Label6);
  names.Field("Label8", Label8);
  names.Field("Label9", Label9);
  names.Field("URLLink1", URLLink1);
  names.Field("Label7", Label7);
  names.Field("Label10", Label10);
  names.Field("Image2", Image2);
  names.Field("Image3", Image3);
  names.Method("Button1Click", this, &TAbout::Button1Click);
  names.Method("URLLink1Click", this, &TAbout::URLLink1Click);
  // Comes last, because the description can only be tied to names that are already published.
  ReadDescription("about/AboutDlg.dfm");
}

void TAbout::SetAboutFileName(const AnsiString& Value) { FAboutFileName = Value; }

void TAbout::Button1Click(TObject*) { Close(); }

void TAbout::URLLink1Click(TObject*) {
  // The caption is read at the click, so the address follows the text last set.
  const AnsiString address = "http://" + URLLink1->Caption() + "/";
  ShellExecute(GetDesktopWindow(), "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
