// The members of Graphics's classes that need no backend, shared by the Qt and the Win32 builds:
// the published properties (a form description's values reach the setters here) and what
// the classes compute on their own. The backends define the rest.

#include "toolkit/Graphics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/FormReader.h"
#include "toolkit/PropertyTable.h"

TColor ColorFromName(const TPropertyValue& value) {
  if (value.Kind() == TPropertyValue::TKind::Integer) return static_cast<TColor>(value.AsInteger());
  return value.AsEnum(ColorNames);
}

const TPropertyTable<TFont>& TFont::PublishedProperties() {
  static const TPropertyTable<TFont> table{
      {{"Name", Setter(&TFont::SetName)},
       {"Height",
        [](TFont& font, const TPropertyValue& value, TFormReader& reader) {
          // The height is at the description's resolution, then shown at the font's.
          const int screen = font.FPixelsPerInch;
          font.SetPixelsPerInch(reader.DesignPixelsPerInch());
          font.SetHeight(value.AsInteger());
          font.SetPixelsPerInch(screen);
        }},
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

// ---- TCanvas ----

void TCanvas::FillRect(const TRect& rect) {
  if (FPainter == nullptr) return;
  const bool coversWaiting = FCellWaiting && rect.Left <= FWaitingCell.Left &&
                             rect.Top <= FWaitingCell.Top && rect.Right >= FWaitingCell.Right &&
                             rect.Bottom >= FWaitingCell.Bottom;
  if (coversWaiting) {
    FCellWaiting = false;
  } else {
    DrawWaitingCell();
  }
  // The fill waits as well: text drawn next over the same colour is drawn with it in one go.
  FCellWaiting = true;
  FWaitingCell = rect;
  FWaitingBrush = FBrush.Color();
  FWaitingText.reset();
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  if (FPainter == nullptr) return;
  if (FCellWaiting && !FWaitingText && FWaitingBrush == FBrush.Color()) {
    FCellWaiting = false;
    PaintText(FFont, FBrush.Color(), &FWaitingCell, false, x, y, text);
    return;
  }
  DrawWaitingCell();
  PaintText(FFont, FBrush.Color(), nullptr, false, x, y, text);
}

void TCanvas::TextRect(const TRect& clip, int x, int y, const AnsiString& text) {
  if (FPainter == nullptr) return;
  DrawWaitingCell();
  PaintText(FFont, FBrush.Color(), &clip, true, x, y, text);
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  if (FPainter == nullptr) return;
  DrawWaitingCell();
  PaintFocusRect(rect);
}

void TCanvas::EndPaint() {
  DrawWaitingCell();
  FPainter = nullptr;
}

void TCanvas::DrawCellLater(const TRect& cell, const AnsiString* text, int x, int y) {
  if (FPainter == nullptr) return;
  DrawWaitingCell();
  FCellWaiting = true;
  FWaitingCell = cell;
  FWaitingBrush = FBrush.Color();
  FWaitingFont.Assign(FFont);
  FWaitingText = text != nullptr ? std::optional<AnsiString>(*text) : std::nullopt;
  FWaitingX = x;
  FWaitingY = y;
}

void TCanvas::DrawWaitingCell() {
  if (!std::exchange(FCellWaiting, false) || FPainter == nullptr) return;
  if (FWaitingText) {
    PaintText(FWaitingFont, FWaitingBrush, &FWaitingCell, true, FWaitingX, FWaitingY,
              *FWaitingText);
  } else {
    PaintFill(FWaitingCell, FWaitingBrush);
  }
}

int ScaledLength(int length, int to, int from) {
  if (from <= 0) return length;
  return static_cast<int>(std::clamp<long long>(MulDiv64(length, to, from), INT32_MIN, INT32_MAX));
}

DibPicture ScaledPicture(const DibPicture& picture, int width, int height) {
  DibPicture scaled;
  if (picture.Empty() || width <= 0 || height <= 0 || width > MaxDibSide || height > MaxDibSide ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
    return scaled;
  }
  if (width == picture.width && height == picture.height) return picture;
  scaled.width = width;
  scaled.height = height;
  scaled.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // In units of 1/(width * picture.width) of a source pixel along x (likewise y), every
  // boundary is a whole number: coverage is exact, with no rounding between neighbours.
  const long long sourceWidth = picture.width;
  const long long sourceHeight = picture.height;
  for (int y = 0; y < height; ++y) {
    const long long top = y * sourceHeight;  // in 1/height of a source row
    const long long bottom = top + sourceHeight;
    for (int x = 0; x < width; ++x) {
      const long long left = x * sourceWidth;  // in 1/width of a source column
      const long long right = left + sourceWidth;
      double sum[4] = {};  // alpha, and red, green, blue premultiplied by it
      for (long long row = top / height; row * height < bottom; ++row) {
        const long long coverY = std::min(bottom, (row + 1) * height) - std::max(top, row * height);
        for (long long column = left / width; column * width < right; ++column) {
          const long long coverX =
              std::min(right, (column + 1) * width) - std::max(left, column * width);
          const std::uint32_t pixel =
              picture.pixels[static_cast<size_t>(row * sourceWidth + column)];
          const double weight = static_cast<double>(coverX * coverY);
          const double alpha = static_cast<double>(pixel >> 24);
          sum[0] += alpha * weight;
          sum[1] += static_cast<double>(pixel >> 16 & 0xFF) * alpha * weight;
          sum[2] += static_cast<double>(pixel >> 8 & 0xFF) * alpha * weight;
          sum[3] += static_cast<double>(pixel & 0xFF) * alpha * weight;
        }
      }
      const double area = static_cast<double>(sourceWidth * sourceHeight);
      std::uint32_t result = 0;
      if (sum[0] > 0) {
        const auto channel = [&](double value) {
          return static_cast<std::uint32_t>(std::clamp(std::lround(value / sum[0]), 0L, 255L));
        };
        result = static_cast<std::uint32_t>(std::clamp(std::lround(sum[0] / area), 0L, 255L))
                     << 24 |
                 channel(sum[1]) << 16 | channel(sum[2]) << 8 | channel(sum[3]);
      }
      scaled.pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          result;
    }
  }
  return scaled;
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
      FPixelsPerInch(ScreenPixelsPerInch()),
      FColor(clWindowText),
      FCharset(DEFAULT_CHARSET),
      FPitch(fpDefault) {
  SetHeight(-static_cast<int>(MulDiv64(8, FPixelsPerInch, 72)));
}

TFont::~TFont() = default;

void TFont::SetName(const AnsiString& name) {
  if (name.empty()) return;
  SetIfChanged(FName, name.substr(0, MaxFaceNameLength), [this] { FaceChanged(); });
}

void TFont::SetSize(int size) {
  const long long height = -MulDiv64(size, FPixelsPerInch, 72);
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
      std::clamp<long long>(-MulDiv64(height, 72, FPixelsPerInch), INT32_MIN, INT32_MAX));
  FaceChanged();
}

void TFont::SetPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch == FPixelsPerInch || pixelsPerInch < MinPixelsPerInch ||
      pixelsPerInch > MaxPixelsPerInch) {
    return;
  }
  FPixelsPerInch = pixelsPerInch;
  const long long height = -MulDiv64(FSize, pixelsPerInch, 72);
  if (height == FHeight) return;
  FHeight = height;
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
  FPixelsPerInch = source.FPixelsPerInch;
  FStyle = source.FStyle;
  FColor = source.FColor;
  FCharset = source.FCharset;
  FPitch = source.FPitch;
  Changed();
}

bool TFont::SameAs(const TFont& other) const {
  return FName == other.FName && FHeight == other.FHeight && FSize == other.FSize &&
         FPixelsPerInch == other.FPixelsPerInch && FStyle == other.FStyle &&
         FColor == other.FColor && FCharset == other.FCharset && FPitch == other.FPitch;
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
