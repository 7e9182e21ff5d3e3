#pragma once
// What the Win32 backend draws with: a control's GDI fonts, pictures and icons, and the
// paint in progress on a window.

#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/Graphics.h"
#include "toolkit/win32/ControlPrivate.h"

// A GDI font of the font's face, height, styles, character set and pitch; the caller deletes it.
HFONT CreateFontOf(const TFont& font);
// The same, kept with the font while its face stays (and among the few faces drawn lately):
// for drawing or measuring.
HFONT DrawingFontOf(const TFont& font);

struct DibPicture;
struct TPictureData;

// Draws a picture read from the program's resources with its top left at (x, y) over what the
// context shows there: its alpha mixes it with that, and a transparent one leaves out the
// colour of its bottom-left pixel.
void DrawPicture(HDC dc, const TPictureData& picture, int x, int y, bool transparent);
// A 32-bit top-down bitmap's description for GDI (pixels 0xAARRGGBB, the first row on top).
BITMAPINFO TopDownInfo(int width, int height);
// A bitmap of that description, its pixels at `pixels`; none when the system makes none. The
// caller deletes it.
HBITMAP NewTopDownBitmap(int width, int height, std::uint32_t*& pixels);
// The picture's pixels with their alpha premultiplied, as alpha blending takes them; a
// transparent picture's pixels of the colour of its bottom-left one made fully transparent,
// as icons on tool bars and dialogs are.
std::vector<std::uint32_t> PremultipliedPixels(const DibPicture& picture, bool transparent);
// An icon of the picture, its alpha for its transparency; the caller destroys it.
HICON IconOfPicture(const DibPicture& picture);

class TImageList;
// The icon of a list's picture, kept by the list; none for an index it has no picture at.
HICON IconOf(const TImageList& list, int index);
// The common controls' image list of the list's pictures, kept by the list.
HIMAGELIST ImageListOf(const TImageList& list);

// What a paint draws of a control that shows what lies under it (an image, a transparent
// label): that and the control, or the control alone, for a control above it that draws
// what it stands on.
enum class TPaintLayers { WithBackdrop, ControlOnly };

// A paint in progress on a control's window, which its canvas draws on. A font is selected
// into the context, and text colours set, only when they are not already (a grid's cells ask
// for theirs hundreds of times); the context gets its own font back when the paint ends.
class TCanvasPainter {
 public:
  explicit TCanvasPainter(HDC paintDc, TPaintLayers paintLayers = TPaintLayers::WithBackdrop)
      : dc(paintDc), layers(paintLayers) {}
  ~TCanvasPainter() {
    if (FOriginal != nullptr) SelectObject(dc, FOriginal);
  }
  TCanvasPainter(const TCanvasPainter&) = delete;
  TCanvasPainter& operator=(const TCanvasPainter&) = delete;

  // Selects the shared font of `font` into the context.
  void UseFont(TFont& font) {
    HFONT wanted = DrawingFontOf(font);
    if (wanted == FSelected) return;
    HGDIOBJ previous = SelectObject(dc, wanted);
    if (FOriginal == nullptr) FOriginal = previous;
    FSelected = wanted;
  }

  // Opaque text of `ink` over `background`.
  void UseTextColours(TColor background, TColor ink) {
    if (!FOpaque) {
      SetBkMode(dc, OPAQUE);
      FOpaque = true;
    }
    if (background != FBackground) {
      SetBkColor(dc, static_cast<COLORREF>(ColorToRGB(background)));
      FBackground = background;
    }
    if (ink != FInk) {
      SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(ink)));
      FInk = ink;
    }
  }

  const HDC dc;
  const TPaintLayers layers;

 private:
  bool FOpaque = false;
  std::optional<TColor> FBackground;
  std::optional<TColor> FInk;
  HFONT FSelected = nullptr;
  HGDIOBJ FOriginal = nullptr;
};

// A context with the font selected, for measuring text: the paint's own while the canvas is
// painting, otherwise the screen's.
class TMeasuringContext {
 public:
  TMeasuringContext(TFont& font, TCanvasPainter* painter) : FPainter(painter) {
    if (FPainter != nullptr) {
      FPainter->UseFont(font);
      return;
    }
    FScreenDc = GetDC(nullptr);
    FOld = SelectObject(FScreenDc, DrawingFontOf(font));
  }
  ~TMeasuringContext() {
    if (FScreenDc == nullptr) return;
    SelectObject(FScreenDc, FOld);
    ReleaseDC(nullptr, FScreenDc);
  }
  TMeasuringContext(const TMeasuringContext&) = delete;
  TMeasuringContext& operator=(const TMeasuringContext&) = delete;
  HDC Dc() const { return FPainter != nullptr ? FPainter->dc : FScreenDc; }

 private:
  TCanvasPainter* FPainter;
  HDC FScreenDc = nullptr;
  HGDIOBJ FOld = nullptr;
};

// Answers a window's WM_PAINT: `paint(painter, dirty)` draws, its errors handled; the paint
// ends once the painter has given the context its own font back.
template <class Paint>
void PaintWindow(HWND window, Paint&& paint) {
  PAINTSTRUCT area;
  HDC dc = BeginPaint(window, &area);
  {
    TCanvasPainter painter{dc};
    const TRect dirty{area.rcPaint.left, area.rcPaint.top, area.rcPaint.right, area.rcPaint.bottom};
    Application->HandleErrors([&] { paint(painter, dirty); });
  }
  EndPaint(window, &area);
}

// Answers a window's WM_PRINTCLIENT, the paint into another context (a picture of the window,
// or a control above it drawing what it stands on): `paint(painter)` draws into it, the
// backdrop too when the message asks for the background (PRF_ERASEBKGND).
template <class Paint>
void PrintWindowClient(WPARAM dc, LPARAM flags, Paint&& paint) {
  TCanvasPainter painter{reinterpret_cast<HDC>(dc), (flags & PRF_ERASEBKGND) != 0
                                                        ? TPaintLayers::WithBackdrop
                                                        : TPaintLayers::ControlOnly};
  Application->HandleErrors([&] { paint(painter); });
}

// Answers the paint messages of a window that a control paints itself, WM_PAINT and
// WM_PRINTCLIENT, with `paint(painter)`; true when `message` was one of them.
template <class Paint>
bool AnswerPaintMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Paint&& paint) {
  switch (message) {
    case WM_PAINT:
      PaintWindow(window, [&paint](TCanvasPainter& painter, const TRect&) { paint(painter); });
      return true;
    case WM_PRINTCLIENT:
      PrintWindowClient(wParam, lParam, paint);
      return true;
    default:
      return false;
  }
}
