// The members of Graphics's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/Graphics.h"

#include <algorithm>
#include <cmath>

#include "toolkit/PropertyTable.h"

TColor ColorFromName(const TPropertyValue& value) {
  if (value.Kind() == TPropertyValue::TKind::Integer) return static_cast<TColor>(value.AsInteger());
  return value.AsEnum(ColorNames);
}

const TPropertyTable<TFont>& TFont::PublishedProperties() {
  static const TPropertyTable<TFont> table{
      {{"Name", Setter(&TFont::SetName)},
       {"Height", Setter(&TFont::SetHeight)},
       {"Size", Setter(&TFont::SetSize)},
       {"Color", Setter(&TFont::SetColor, ColorFromName)},
       {"Charset", Setter(&TFont::SetCharset, FontCharsetNames)},
       {"Pitch", Setter(&TFont::SetPitch, FontPitchNames)},
       {"Style", [](TFont& font, const TPropertyValue& value, TFormReader&) {
          TFontStyles style;
          for (const AnsiString& member : value.AsSet()) {
            style << TPropertyValue::NamedValue(member, FontStyleNames);
          }
          font.SetStyle(style);
        }}}};
  return table;
}

bool TFont::SetPublished(const AnsiString& name, const TPropertyValue& value, TFormReader& reader) {
  return PublishedProperties().Set(*this, name, value, reader) ||
         TPersistent::SetPublished(name, value, reader);
}

int ScreenPixelsPerInch() {
  HDC dc = GetDC(nullptr);
  const int ppi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return ppi > 0 ? ppi : 96;
}

int DrawnFontHeight(int height) {
  return std::clamp(height, -MaxDrawnPixelSize, MaxDrawnPixelSize);
}

long long MulDiv64(long long number, long long numerator, long long denominator) {
  if (denominator == 0) return -1;
  const long double exact =
      static_cast<long double>(number) * numerator / static_cast<long double>(denominator);
  return static_cast<long long>(std::llround(exact));
}

TFont::TFont()
    : FName("MS Sans Serif"),
      FHeight(-11),
      FSize(8),
      FColor(clWindowText),
      FCharset(DEFAULT_CHARSET),
      FPitch(fpDefault) {
  SetHeight(-static_cast<int>(MulDiv64(8, ScreenPixelsPerInch(), 72)));
}

TFont::~TFont() = default;

void TFont::SetName(const AnsiString& name) {
  if (name.empty()) return;
  SetIfChanged(FName, name.substr(0, MaxFaceNameLength), [this] { FaceChanged(); });
}

void TFont::SetSize(int size) {
  const long long height = -MulDiv64(size, ScreenPixelsPerInch(), 72);
  if (size == FSize && height == FHeight) return;
  FSize = size;
  FHeight = height;
  FaceChanged();
}

int TFont::Height() const {
  return static_cast<int>(std::clamp<long long>(FHeight, INT32_MIN, INT32_MAX));
}

void TFont::SetHeight(int height) {
  if (height == FHeight) return;
  FHeight = height;
  FSize = static_cast<int>(
      std::clamp<long long>(-MulDiv64(height, 72, ScreenPixelsPerInch()), INT32_MIN, INT32_MAX));
  FaceChanged();
}

void TFont::SetStyle(TFontStyles style) {
  SetIfChanged(FStyle, style, [this] { FaceChanged(); });
}

void TFont::SetColor(TColor color) {
  SetIfChanged(FColor, color, [this] { Changed(); });
}

void TFont::SetCharset(TFontCharset charset) {
  SetIfChanged(FCharset, charset, [this] { FaceChanged(); });
}

void TFont::SetPitch(TFontPitch pitch) {
  SetIfChanged(FPitch, pitch, [this] { FaceChanged(); });
}

void TFont::Assign(const TFont& source) {
  if (SameAs(source)) return;
  const bool sameFace = FName == source.FName && FHeight == source.FHeight &&
                        FStyle == source.FStyle && FCharset == source.FCharset &&
                        FPitch == source.FPitch;
  // The desktop's font goes with the face; for the same face either one serves.
  if (!sameFace || source.FDesktopFont) FDesktopFont = source.FDesktopFont;
  FName = source.FName;
  FHeight = source.FHeight;
  FSize = source.FSize;
  FStyle = source.FStyle;
  FColor = source.FColor;
  FCharset = source.FCharset;
  FPitch = source.FPitch;
  Changed();
}

bool TFont::SameAs(const TFont& other) const {
  return FName == other.FName && FHeight == other.FHeight && FSize == other.FSize &&
         FStyle == other.FStyle && FColor == other.FColor && FCharset == other.FCharset &&
         FPitch == other.FPitch;
}

void TFont::Changed() {
  if (FOnChange) FOnChange();
}

void TFont::FaceChanged() {
  FDesktopFont.reset();
  Changed();
}

TIcon::~TIcon() { DestroyIcon(FHandle); }

void TIcon::SetHandle(HICON handle) {
  if (handle == FHandle) return;
  DestroyIcon(FHandle);
  FHandle = handle;
}

HICON TIcon::ReleaseHandle() {
  HICON handle = FHandle;
  FHandle = nullptr;
  return handle;
}

void TPicture::Changed() {
  if (FOnChange) FOnChange();
}
