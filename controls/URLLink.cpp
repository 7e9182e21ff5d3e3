#include "controls/URLLink.h"

#include "platform/ShellExecute.h"
#include "toolkit/PropertyTable.h"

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

void TURLLink::ChangeScale(int to, int from) {
  TLabel::ChangeScale(to, from);
  if (to == from || from <= 0) return;
  FFocusFont.SetPixelsPerInch(to);
  FSavedFont.SetPixelsPerInch(to);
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

const TPropertyTable<TURLLink>& TURLLink::PublishedProperties() {
  static const TPropertyTable<TURLLink> table{
      {{"Link", Setter(&TURLLink::SetLink)},
       {"OnMouseEnter", Event(&TURLLink::SetOnMouseEnter)},
       {"OnMouseLeave", Event(&TURLLink::SetOnMouseLeave)}}};
  return table;
}

bool TURLLink::SetPublished(const AnsiString& name, const TPropertyValue& value,
                            TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TLabel::SetPublished(name, value, reader);
}

TPersistent* TURLLink::PublishedObject(const AnsiString& name) {
  if (name == "FocusFont") return &FFocusFont;
  return TLabel::PublishedObject(name);
}
