// The Win32 backend of colours, the canvas and pictures, over GDI.
//
// Not yet built: painting on the canvas (no control paints through one yet: FillRect and
// TextOut draw only inside a paint, which none begins), TextRect and DrawFocusRect, and the
// pictures' pixels (a picture keeps the resource's bytes and the size that platform/Dib reads).

#include "toolkit/Graphics.h"

#include <span>

#include "platform/Dib.h"
#include "toolkit/FormReader.h"
#include "toolkit/private/Backend.h"
#include "toolkit/win32/ControlPrivate.h"

struct TCanvasPainter {
  HDC dc;
};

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
      : FDc(GetDC(nullptr)),
        FFont(CreateFontA(font.Height(), 0, 0, 0,
                          font.Style().Contains(fsBold) ? FW_BOLD : FW_NORMAL,
                          font.Style().Contains(fsItalic), FALSE, FALSE, font.Charset(),
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                          DrawnFamilyName(font.Name()).c_str())),
        FOld(SelectObject(FDc, FFont)) {}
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

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  if (FPainter == nullptr) return;
  SetBkColor(FPainter->dc, static_cast<COLORREF>(ColorToRGB(FBrush.Color())));
  SetTextColor(FPainter->dc, static_cast<COLORREF>(ColorToRGB(FFont.Color())));
  TextOutA(FPainter->dc, x, y, text.data(), static_cast<int>(text.size()));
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
