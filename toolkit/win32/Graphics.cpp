// The Win32 backend of colours, the canvas and pictures, over GDI.
//
// The canvas draws inside a paint that a control begins (the grid's WM_PAINT), and measures
// outside one; its GDI fonts are kept with their TFont while the face stays (DrawingFontOf). A
// picture keeps the pixels that platform/Dib reads from its resource, and is drawn from them over
// what it stands on.

#include "toolkit/Graphics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Dib.h"
#include "toolkit/Backend.h"
#include "toolkit/FormReader.h"
#include "toolkit/RichTextFormats.h"
#include "toolkit/win32/ControlPrivate.h"
#include "toolkit/win32/Painting.h"

struct TPictureData {
  DibPicture pixels;
  // The pixels as read, when `pixels` shows them at another resolution.
  DibPicture read;
  // The pixels as drawn, in a bitmap of premultiplied alpha (the transparent colour's alpha
  // none), for blending over what the picture stands on; made again only when the
  // transparency changes (the controls over the picture draw it too).
  mutable std::shared_ptr<std::remove_pointer_t<HBITMAP>> shown;
  mutable bool shownTransparent = false;
};

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) return color;
  return static_cast<TColor>(GetSysColor(color & 0xFF));
}

// The system's, fixed while the process runs (a window's own is its form's); asked once, as
// every font is made with it.
int ScreenPixelsPerInch() {
  static const int ppi = [] {
    HDC dc = GetDC(nullptr);
    const int asked = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return asked > 0 ? asked : 96;
  }();
  return ppi;
}

AnsiString DrawnFamilyName(const AnsiString& fontName) {
  if (fontName != DefaultFontName) return fontName;
  LOGFONTA font{};
  if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font) == 0) return "MS Shell Dlg";
  return font.lfFaceName;
}

// GDI takes the chosen name and substitutes as Windows does, as the reader's system will.
TCopiedFace CopiedFace(const AnsiString& fontName) {
  return {CodePage::System().ToUtf8(DrawnFamilyName(fontName)), {}};
}

// ---- fonts ----

namespace {

LOGFONTA LogFontOf(const TFont& font) {
  const TFontStyles style = font.Style();
  LOGFONTA wanted{};
  wanted.lfHeight = DrawnFontHeight(font.Height());
  wanted.lfWeight = style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  wanted.lfItalic = style.Contains(fsItalic);
  wanted.lfUnderline = style.Contains(fsUnderline);
  wanted.lfStrikeOut = style.Contains(fsStrikeOut);
  wanted.lfCharSet = static_cast<BYTE>(font.Charset());
  wanted.lfPitchAndFamily = font.Pitch() == fpFixed      ? FIXED_PITCH
                            : font.Pitch() == fpVariable ? VARIABLE_PITCH
                                                         : DEFAULT_PITCH;
  const AnsiString face = DrawnFamilyName(font.Name());
  face.copy(wanted.lfFaceName, std::min(face.size(), sizeof wanted.lfFaceName - 1));
  return wanted;
}

}  // namespace

// The GDI font that draws a TFont, shared by the fonts of the same face, with what has been
// measured of it: a grid measures the same characters at every paint.
struct TDesktopFont {
  explicit TDesktopFont(HFONT font) : handle(font) { singleWidths.fill(Unmeasured); }
  ~TDesktopFont() {
    if (handle != nullptr) DeleteObject(handle);
  }
  TDesktopFont(const TDesktopFont&) = delete;
  TDesktopFont& operator=(const TDesktopFont&) = delete;

  static constexpr int Unmeasured = -1;
  const HFONT handle;
  // The line height, and the width of each single character, once measured.
  mutable int lineHeight = Unmeasured;
  mutable std::array<int, 256> singleWidths;
};

const TDesktopFont& DesktopFontOf(const TFont& font) {
  if (font.FDesktopFont) return *font.FDesktopFont;
  // The faces made lately, newest last, kept even when no font holds them: a grid's repaint
  // asks for its one face hundreds of times, and a face stays selected until its paint ends.
  constexpr size_t Kept = 16;
  static std::vector<std::pair<LOGFONTA, std::shared_ptr<const TDesktopFont>>> recent;
  const LOGFONTA wanted = LogFontOf(font);
  auto entry = std::find_if(recent.begin(), recent.end(), [&](const auto& made) {
    return std::memcmp(&made.first, &wanted, sizeof wanted) == 0;
  });
  if (entry != recent.end()) {
    std::rotate(entry, entry + 1, recent.end());
  } else {
    if (recent.size() >= Kept) recent.erase(recent.begin());
    recent.emplace_back(wanted, std::make_shared<const TDesktopFont>(CreateFontIndirectA(&wanted)));
  }
  font.FDesktopFont = recent.back().second;
  return *font.FDesktopFont;
}

HFONT CreateFontOf(const TFont& font) {
  const LOGFONTA wanted = LogFontOf(font);
  return CreateFontIndirectA(&wanted);
}

HFONT DrawingFontOf(const TFont& font) { return DesktopFontOf(font).handle; }

// ---- TCanvas ----

void TCanvas::PaintFill(const TRect& rect, TColor colour) {
  // The context's own brush, coloured for the fill: nothing is made per cell.
  HDC dc = FPainter->dc;
  SetDCBrushColor(dc, static_cast<COLORREF>(ColorToRGB(colour)));
  const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
  ::FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

int TCanvas::TextWidth(const AnsiString& text) {
  const TDesktopFont& font = DesktopFontOf(FFont);
  int* kept = text.size() == 1 ? &font.singleWidths[static_cast<unsigned char>(text[0])] : nullptr;
  if (kept != nullptr && *kept != TDesktopFont::Unmeasured) return *kept;
  const TMeasuringContext context(FFont, FPainter);
  SIZE size{};
  GetTextExtentPoint32A(context.Dc(), text.data(), static_cast<int>(text.size()), &size);
  if (kept != nullptr) *kept = size.cx;
  return size.cx;
}

int TCanvas::TextHeight(const AnsiString&) {
  const TDesktopFont& font = DesktopFontOf(FFont);
  if (font.lineHeight == TDesktopFont::Unmeasured) {
    const TMeasuringContext context(FFont, FPainter);
    TEXTMETRICA metrics{};
    GetTextMetricsA(context.Dc(), &metrics);
    font.lineHeight = metrics.tmHeight;
  }
  return font.lineHeight;
}

void TCanvas::PaintText(TFont& font, TColor background, const TRect* area, bool clipped, int x,
                        int y, const AnsiString& text) {
  HDC dc = FPainter->dc;
  FPainter->UseFont(font);
  FPainter->UseTextColours(background, font.Color());
  // The area's fill and the text are one call.
  const RECT rect =
      area != nullptr ? RECT{area->Left, area->Top, area->Right, area->Bottom} : RECT{};
  const UINT options = area == nullptr ? 0 : clipped ? ETO_OPAQUE | ETO_CLIPPED : ETO_OPAQUE;
  ExtTextOutA(dc, x, y, options, area != nullptr ? &rect : nullptr, text.data(),
              static_cast<UINT>(text.size()), nullptr);
}

void TCanvas::PaintFocusRect(const TRect& rect) {
  const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
  ::DrawFocusRect(FPainter->dc, &area);
}

// ---- TPicture ----

TPicture::TPicture() : FData(std::make_unique<TPictureData>()) {}
TPicture::~TPicture() = default;

TIcon* TPicture::Icon() {
  if (!FIcon) FIcon = std::make_unique<TIcon>();
  *FData = {};
  Changed();
  return FIcon.get();
}

void TPicture::LoadResource(const AnsiString& resourcePath) {
  std::optional<std::string> bytes = ProgramResource(resourcePath);
  if (!bytes) throw EReadError("no picture '" + resourcePath + "'");
  const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(bytes->data()),
                                            bytes->size());
  DibPicture picture = ReadBitmapFile(data);
  if (picture.Empty()) picture = ReadIconFile(data, 32);
  if (picture.Empty()) throw EReadError("no picture '" + resourcePath + "'");
  FIcon.reset();
  *FData = {};
  FData->pixels = std::move(picture);
  Changed();
}

void TPicture::Clear() {
  FIcon.reset();
  *FData = {};
  Changed();
}

void TPicture::ChangeScale(int to, int from) {
  if (FIcon || FData->pixels.Empty()) return;
  if (FData->read.Empty()) FData->read = FData->pixels;
  DibPicture scaled =
      ScaledPicture(FData->read, ScaledLength(Width(), to, from), ScaledLength(Height(), to, from));
  if (scaled.Empty()) return;
  FData->pixels = std::move(scaled);
  FData->shown.reset();
  Changed();
}

bool TPicture::Empty() const { return !FIcon && FData->pixels.Empty(); }
int TPicture::Width() const { return FData->pixels.width; }
int TPicture::Height() const { return FData->pixels.height; }

// ---- pictures on GDI ----

BITMAPINFO TopDownInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

HBITMAP NewTopDownBitmap(int width, int height, std::uint32_t*& pixels) {
  const BITMAPINFO info = TopDownInfo(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr && bits == nullptr) {
    DeleteObject(bitmap);
    bitmap = nullptr;
  }
  pixels = static_cast<std::uint32_t*>(bits);
  return bitmap;
}

std::vector<std::uint32_t> PremultipliedPixels(const DibPicture& picture, bool transparent) {
  const std::uint32_t key =
      picture.pixels[static_cast<size_t>(picture.height - 1) * static_cast<size_t>(picture.width)] |
      0xFF000000;
  std::vector<std::uint32_t> shown(picture.pixels.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const std::uint32_t pixel = picture.pixels[i];
    const std::uint32_t alpha = transparent && (pixel | 0xFF000000) == key ? 0 : pixel >> 24;
    std::uint32_t mixed = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) {
      mixed |= ((pixel >> shift & 0xFF) * alpha / 255) << shift;
    }
    shown[i] = mixed;
  }
  return shown;
}

void DrawPicture(HDC dc, const TPictureData& data, int x, int y, bool transparent) {
  const DibPicture& picture = data.pixels;
  if (picture.Empty()) return;
  if (!data.shown || data.shownTransparent != transparent) {
    std::uint32_t* bits = nullptr;
    HBITMAP bitmap = NewTopDownBitmap(picture.width, picture.height, bits);
    if (bitmap == nullptr) return;
    data.shown.reset(bitmap, DeleteObject);
    const std::vector<std::uint32_t> shown = PremultipliedPixels(picture, transparent);
    std::copy(shown.begin(), shown.end(), bits);
    data.shownTransparent = transparent;
  }
  HDC source = CreateCompatibleDC(dc);
  if (source == nullptr) return;
  HGDIOBJ old = SelectObject(source, data.shown.get());
  const BLENDFUNCTION over{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  GdiAlphaBlend(dc, x, y, picture.width, picture.height, source, 0, 0, picture.width,
                picture.height, over);
  SelectObject(source, old);
  DeleteDC(source);
}

HICON IconOfPicture(const DibPicture& picture) {
  if (picture.Empty()) return nullptr;
  std::uint32_t* bits = nullptr;
  HBITMAP colour = NewTopDownBitmap(picture.width, picture.height, bits);
  if (colour == nullptr) return nullptr;
  std::copy(picture.pixels.begin(), picture.pixels.end(), bits);
  // The alpha channel says what shows; the mask is only asked for.
  HBITMAP mask = CreateBitmap(picture.width, picture.height, 1, 1, nullptr);
  ICONINFO icon{TRUE, 0, 0, mask, colour};
  HICON made = CreateIconIndirect(&icon);
  DeleteObject(mask);
  DeleteObject(colour);
  return made;
}
