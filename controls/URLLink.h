#pragma once
// A label that behaves as a web link: while the pointer is over it, it shows its caption in
// a second font; a click hands its Link to the desktop's opener, then runs the click handler
// that was installed when it was constructed.

#include "toolkit/Labels.h"

class TURLLink : public TLabel {
 public:
  static const char* StaticClassName() { return "TURLLink"; }
  // Takes a copy of the label's font as the normal one and installs LinkClick as OnClick.
  explicit TURLLink(TComponent* Owner);
  // Frees the saved font, then the focus font, then the label.
  ~TURLLink() override;

  // The font shown while the pointer is over the label; the control defaults until set.
  TFont* FocusFont() { return &FFocusFont; }
  // Copies every attribute of Value; the label keeps no reference to it.
  void SetFocusFont(const TFont& Value);

  // The target opened by a click; empty by default, and then a click opens nothing.
  const AnsiString& Link() const { return FLink; }
  void SetLink(const AnsiString& Value) { FLink = Value; }

  // Raised after the focus font has been put on, and after the normal font has been put
  // back, with the label as Sender.
  const TNotifyEvent& OnMouseEnter() const { return FOnMouseEnter; }
  void SetOnMouseEnter(TNotifyEvent Value) { FOnMouseEnter = std::move(Value); }
  const TNotifyEvent& OnMouseLeave() const { return FOnMouseLeave; }
  void SetOnMouseLeave(TNotifyEvent Value) { FOnMouseLeave = std::move(Value); }

  // The pointer entered: the label's font is saved (so that the font it has at this moment
  // comes back on leave) and replaced by the focus font.
  void CMMouseEnter() override;
  // The pointer left: the font saved at the latest entry, or at construction, comes back.
  // A change made to Font in between is lost.
  void CMMouseLeave() override;

  // The label's own click handler, in force until OnClick is assigned: hands the first 255
  // characters of Link (no further than a zero character) to the opener with "open", unless
  // Link is empty, then calls the handler saved at construction with the same Sender.
  void LinkClick(TObject* Sender);

  bool SetPublished(const AnsiString& name, const TPropertyValue& value,
                    TFormReader& reader) override;
  TPersistent* PublishedObject(const AnsiString& name) override;

 protected:
  // The focus font and the saved one follow the label's to another resolution.
  void ChangeScale(int to, int from) override;

 private:
  // The properties that SetPublished gives a description's values.
  static const TPropertyTable<TURLLink>& PublishedProperties();

  TFont FFocusFont;
  TFont FSavedFont;
  AnsiString FLink;
  TNotifyEvent FOnMouseEnter;
  TNotifyEvent FOnMouseLeave;
  TNotifyEvent FSavedOnClick;
};
