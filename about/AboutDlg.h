#pragma once
// The about form: the banner, the file's icon, its version strings, its web link, its
// shortened path and its date, time and size, and the "Ok" button.

#include "controls/URLLink.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Labels.h"
#include "toolkit/StdCtrls.h"

class TAbout : public TForm {
 public:
  static const char* StaticClassName() { return "TAbout"; }
  explicit TAbout(TComponent* Owner);

  TImage* Image1 = nullptr;
  TButton* Button1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TBevel* Bevel1 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label8 = nullptr;
  TLabel* Label9 = nullptr;
  TURLLink* URLLink1 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label10 = nullptr;
  TImage* Image2 = nullptr;
  TImage* Image3 = nullptr;

  // The path whose file facts the form shows.
  const AnsiString& AboutFileName() const { return FAboutFileName; }
  void SetAboutFileName(const AnsiString& Value);

  void Button1Click(TObject* Sender);
  void URLLink1Click(TObject* Sender);

 private:
  AnsiString FAboutFileName;
};
