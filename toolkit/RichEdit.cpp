// The rich edit control as a model of its text and the characters' formats, shared by the
// Qt and the Win32 builds; the backend gives it its window and makes the formatted copy.

#include "toolkit/RichEdit.h"

#include <algorithm>

#include "platform/Fonts.h"
#include "toolkit/Backend.h"
#include "toolkit/FormReader.h"

namespace {

// The automatic colour is the text colour of the window; any other is its RGB value, as
// 0xRRGGBB.
std::optional<unsigned> RgbOf(TColor color) {
  if (color == clWindowText) return std::nullopt;
  const auto bgr = static_cast<std::uint32_t>(ColorToRGB(color));
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

TColor ColorOf(const std::optional<unsigned>& rgb) {
  if (!rgb) return clWindowText;
  return RGB(static_cast<int>(*rgb >> 16), static_cast<int>(*rgb >> 8), static_cast<int>(*rgb));
}

}  // namespace

TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner) {
  GiveRichEditWindow(*this);
  SetTabStop(true);
  SetColor(clWindow);
  FInsertFormat = DefaultFormat();
  FLines = std::make_unique<TLines>(*this);
}

TRichEdit::~TRichEdit() = default;

TRichCharFormat TRichEdit::DefaultFormat() {
  TRichCharFormat format;
  format.Name = Font()->Name();
  format.Size = Font()->Size();
  format.Bold = Font()->Style().Contains(fsBold);
  format.Italic = Font()->Style().Contains(fsItalic);
  format.Underline = Font()->Style().Contains(fsUnderline);
  format.StrikeOut = Font()->Style().Contains(fsStrikeOut);
  format.Rgb = RgbOf(Font()->Color());
  return format;
}

void TRichEdit::SetText(const AnsiString& text) {
  FText = text;
  FInsertFormat = DefaultFormat();
  FFormats.assign(text.size(), FInsertFormat);
  FSelStart = static_cast<int>(text.size());
  FSelLength = 0;
}

void TRichEdit::SetSelStart(int start) {
  FSelStart = std::clamp(start, 0, static_cast<int>(FText.size()));
  FSelLength = 0;
}

void TRichEdit::SetSelLength(int length) {
  FSelLength = std::clamp(length, 0, static_cast<int>(FText.size()) - FSelStart);
}

const TRichCharFormat& TRichEdit::CharFormat(int index) const {
  return FFormats.at(static_cast<size_t>(index));
}

const TRichCharFormat& TRichEdit::SelectionFormat() const {
  return FSelLength > 0 ? CharFormat(FSelStart) : FInsertFormat;
}

template <class Change>
void TRichEdit::ChangeSelection(Change&& change) {
  if (FSelLength == 0) {
    change(FInsertFormat);
    return;
  }
  for (int i = FSelStart; i < FSelStart + FSelLength; ++i) change(FFormats[static_cast<size_t>(i)]);
}

void TRichEdit::CopyToClipboard() {
  if (FSelLength <= 0) return;
  const AnsiString selection =
      FText.substr(static_cast<size_t>(FSelStart), static_cast<size_t>(FSelLength));
  TRichCharFormat format = CharFormat(FSelStart);
  // Other programs get the face that the toolkit draws for the name ("Default" means nothing
  // to them, nor a family the desktop replaced).
  format.Face = CopiedFace(format.Name);
  CopyFormattedText(*this, selection, format);
}

// The lines of the text, joined by line breaks into the editor's text.
class TRichEdit::TLines : public TStrings {
 public:
  explicit TLines(TRichEdit& edit) : FEdit(edit) {}
  void Insert(int index, const AnsiString& text) override {
    TStrings::Insert(index, text);
    Update();
  }
  void Delete(int index) override {
    TStrings::Delete(index);
    Update();
  }
  void Clear() override {
    TStrings::Clear();
    Update();
  }

 private:
  void Update() {
    AnsiString text;
    for (int i = 0; i < Count(); ++i) text += (i > 0 ? "\r\n" : "") + (*this)[i];
    FEdit.SetText(text);
  }
  TRichEdit& FEdit;
};

TStrings* TRichEdit::Lines() { return FLines.get(); }

TPersistent* TRichEdit::PublishedObject(const AnsiString& name) {
  if (name == "Lines") return Lines();
  return TWinControl::PublishedObject(name);
}

// ---- TTextAttributes ----

AnsiString TTextAttributes::Name() const { return FEdit.SelectionFormat().Name; }
int TTextAttributes::Size() const { return FEdit.SelectionFormat().Size; }
TColor TTextAttributes::Color() const { return ColorOf(FEdit.SelectionFormat().Rgb); }

TFontStyles TTextAttributes::Style() const {
  const TRichCharFormat& format = FEdit.SelectionFormat();
  TFontStyles style;
  if (format.Bold) style << fsBold;
  if (format.Italic) style << fsItalic;
  if (format.Underline) style << fsUnderline;
  if (format.StrikeOut) style << fsStrikeOut;
  return style;
}

void TTextAttributes::SetName(const AnsiString& name) {
  if (name.empty()) return;
  const AnsiString face = name.substr(0, MaxFaceNameLength);
  FEdit.ChangeSelection([&](TRichCharFormat& format) { format.Name = face; });
}

void TTextAttributes::SetSize(int size) {
  FEdit.ChangeSelection([&](TRichCharFormat& format) { format.Size = size; });
}

void TTextAttributes::SetStyle(TFontStyles style) {
  FEdit.ChangeSelection([&](TRichCharFormat& format) {
    format.Bold = style.Contains(fsBold);
    format.Italic = style.Contains(fsItalic);
    format.Underline = style.Contains(fsUnderline);
    format.StrikeOut = style.Contains(fsStrikeOut);
  });
}

void TTextAttributes::SetColor(TColor color) {
  const std::optional<unsigned> rgb = RgbOf(color);
  FEdit.ChangeSelection([&](TRichCharFormat& format) { format.Rgb = rgb; });
}
