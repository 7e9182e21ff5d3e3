// The Win32 backend of colours, the canvas and pictures, over GDI.
//
// The canvas draws inside a paint that a control begins (the grid's WM_PAINT), and measures
// outside one; it makes the GDI font anew for each text it draws or measures. Not yet
// built: the pictures' pixels (a picture keeps the resource's bytes and the size that
// platform/Dib reads), and text drawn alone in the canvas font with no font filling in.

#include "toolkit/Graphics.h"

#include <span>

#include "platform/Dib.h"
#include "toolkit/FormReader.h"
#include "toolkit/private/Backend.h"
#include "toolkit/win32/ControlPrivate.h"

struct TPictureData {
  std::string bytes;
  int width = 0;
  int height = 0;
};

namespace {

// A screen context with the font selected, for measuring text.
class TMeasuringContext {
 public:
  explicit TMeasuringContext(TFont& font)
      : FDc(GetDC(nullptr)), FFont(CreateFontOf(font)), FOld(SelectObject(FDc, FFont)) {}
  ~TMeasuringContext() {
    SelectObject(FDc, FOld);
    DeleteObject(FFont);
    ReleaseDC(nullptr, FDc);
  }
  TMeasuringContext(const TMeasuringContext&) = delete;
  TMeasuringContext& operator=(const TMeasuringContext&) = delete;
  HDC Dc() const { return FDc; }

 private:
  HDC FDc;
  HFONT FFont;
  HGDIOBJ FOld;
};

}  // namespace

TColor ColorToRGB(TColor color) {
  if (!IsSystemColor(color)) return color;
  return static_cast<TColor>(GetSysColor(color & 0xFF));
}

AnsiString DrawnFamilyName(const AnsiString& fontName) {
  if (fontName != DefaultFontName) return fontName;
  LOGFONTA font{};
  if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font) == 0) return "MS Shell Dlg";
  return font.lfFaceName;
}

// ---- TCanvas ----

void TCanvas::FillRect(const TRect& rect) {
  if (FPainter == nullptr) return;
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(FBrush.Color())));
  const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
  ::FillRect(FPainter->dc, &area, brush);
  DeleteObject(brush);
}

int TCanvas::TextWidth(const AnsiString& text) {
  const TMeasuringContext context(FFont);
  SIZE size{};
  GetTextExtentPoint32A(context.Dc(), text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int TCanvas::TextHeight(const AnsiString&) {
  const TMeasuringContext context(FFont);
  TEXTMETRICA metrics{};
  GetTextMetricsA(context.Dc(), &metrics);
  return metrics.tmHeight;
}

namespace {

// Draws `text` at (x, y) in the font over the brush colour: behind the text alone, or over
// the whole of `clip` and within it.
void DrawText(HDC dc, TFont& font, TColor background, int x, int y, const AnsiString& text,
              const RECT* clip) {
  HFONT made = CreateFontOf(font);
  HGDIOBJ old = SelectObject(dc, made);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(background)));
  SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(font.Color())));
  ExtTextOutA(dc, x, y, clip != nullptr ? ETO_CLIPPED | ETO_OPAQUE : 0, clip, text.data(),
              static_cast<UINT>(text.size()), nullptr);
  SelectObject(dc, old);
  DeleteObject(made);
}

}  // namespace

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  if (FPainter != nullptr) DrawText(FPainter->dc, FFont, FBrush.Color(), x, y, text, nullptr);
}

void TCanvas::TextRect(const TRect& clip, int x, int y, const AnsiString& text) {
  if (FPainter == nullptr) return;
  const RECT area{clip.Left, clip.Top, clip.Right, clip.Bottom};
  DrawText(FPainter->dc, FFont, FBrush.Color(), x, y, text, &area);
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  if (FPainter == nullptr) return;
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
  FData->width = picture.width;
  FData->height = picture.height;
  FData->bytes = std::move(*bytes);
  Changed();
}

void TPicture::Clear() {
  FIcon.reset();
  *FData = {};
  Changed();
}

bool TPicture::Empty() const { return !FIcon && FData->bytes.empty(); }
int TPicture::Width() const { return FData->width; }
int TPicture::Height() const { return FData->height; }
