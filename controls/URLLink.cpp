#include "controls/URLLink.h"

#include "platform/ShellExecute.h"
#include "toolkit/FormReader.h"

TURLLink::TURLLink(TComponent* Owner) : TLabel(Owner) {
  FSavedFont.Assign(*Font());
  FSavedOnClick = OnClick();
  SetOnClick([this](TObject* Sender) { LinkClick(Sender); });
}

// The members go in the reverse of their order: the saved font, then the focus font.
TURLLink::~TURLLink() = default;

void TURLLink::SetFocusFont(const TFont& Value) { FFocusFont.Assign(Value); }

void TURLLink::CMMouseEnter() {
  FSavedFont.Assign(*Font());
  Font()->Assign(FFocusFont);
  if (FOnMouseEnter) FOnMouseEnter(this);
}

void TURLLink::CMMouseLeave() {
  Font()->Assign(FSavedFont);
  if (FOnMouseLeave) FOnMouseLeave(this);
}

void TURLLink::LinkClick(TObject* Sender) {
  char target[256];
  const size_t length = FLink.copy(target, sizeof target - 1);
  target[length] = '\0';  // an embedded zero ends the target earlier
  if (!FLink.empty()) {
    ShellExecute(GetDesktopWindow(), "open", target, nullptr, nullptr, SW_SHOWNORMAL);
  }
  if (FSavedOnClick) FSavedOnClick(Sender);
}

bool TURLLink::SetPublished(const AnsiString& name, const TPropertyValue& value,
                            TFormReader& reader) {
  if (name == "Link") {
    SetLink(value.AsString());
  } else if (name == "OnMouseEnter") {
    SetOnMouseEnter(reader.Method<TNotifyEvent>(value));
  } else if (name == "OnMouseLeave") {
    SetOnMouseLeave(reader.Method<TNotifyEvent>(value));
  } else {
    return TLabel::SetPublished(name, value, reader);
  }
  return true;
}

TPersistent* TURLLink::PublishedObject(const AnsiString& name) {
  if (name == "FocusFont") return &FFocusFont;
  return TLabel::PublishedObject(name);
}
