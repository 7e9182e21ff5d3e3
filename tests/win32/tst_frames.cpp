// Frames and transparency, read from the pixels of the shown windows: the colour swatches and
// the code display framed in the system's 3D colours as the panels describe, the about box's
// bevel drawn as a lowered box, and its icon showing the banner beneath it through its
// transparent pixels.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "platform/Dib.h"
#include "tests/win32/MainFormFixture.h"
#include "toolkit/Backend.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/win32/Painting.h"

namespace {

COLORREF System(int index) { return GetSysColor(index); }

COLORREF Rgb(TColor colour) { return static_cast<COLORREF>(ColorToRGB(colour)); }

// The colour of a picture's pixel (0xAARRGGBB).
COLORREF OfPixel(std::uint32_t argb) {
  return Rgb(RGB(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF));
}

const COLORREF Black = Rgb(clBlack);
const COLORREF White = Rgb(clWhite);

// The pixels of a window's client area as they show on the screen, the children included.
struct TShownPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;

  COLORREF At(int x, int y) const {
    REQUIRE(x >= 0);
    REQUIRE(y >= 0);
    REQUIRE(x < width);
    REQUIRE(y < height);
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }
};

// What is read: the window painted anew with its children first, or as it shows now.
enum class TReading { Repainted, AsShown };

// A 32-bit top-down bitmap of the test's own, selected into a memory context, to draw into
// and read back.
class TTestBitmap {
 public:
  TTestBitmap(int width, int height) : FCount(static_cast<size_t>(width) * height) {
    const BITMAPINFO info = TopDownInfo(width, height);
    FBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &FBits, nullptr, 0);
    REQUIRE(FBitmap != nullptr);
    REQUIRE(FBits != nullptr);
    FDc = CreateCompatibleDC(nullptr);
    FOld = SelectObject(FDc, FBitmap);
  }
  ~TTestBitmap() {
    SelectObject(FDc, FOld);
    DeleteDC(FDc);
    DeleteObject(FBitmap);
  }
  TTestBitmap(const TTestBitmap&) = delete;
  TTestBitmap& operator=(const TTestBitmap&) = delete;

  HDC Dc() const { return FDc; }
  std::span<std::uint32_t> Pixels() {
    GdiFlush();
    return {static_cast<std::uint32_t*>(FBits), FCount};
  }
  std::vector<COLORREF> Colours() {
    std::vector<COLORREF> colours;
    for (const std::uint32_t pixel : Pixels()) colours.push_back(OfPixel(pixel));
    return colours;
  }

 private:
  size_t FCount;
  HBITMAP FBitmap = nullptr;
  void* FBits = nullptr;
  HDC FDc = nullptr;
  HGDIOBJ FOld = nullptr;
};

// Reads the window's pixels.
TShownPixels ShownPixels(HWND window, TReading reading = TReading::Repainted) {
  if (reading == TReading::Repainted) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  RECT client{};
  GetClientRect(window, &client);
  TShownPixels shown;
  shown.width = client.right;
  shown.height = client.bottom;
  if (shown.width <= 0 || shown.height <= 0) return shown;
  TTestBitmap copy(shown.width, shown.height);
  HDC screen = GetDC(window);
  BitBlt(copy.Dc(), 0, 0, shown.width, shown.height, screen, 0, 0, SRCCOPY);
  ReleaseDC(window, screen);
  shown.pixels = copy.Colours();
  return shown;
}

// A pixel of a control's rectangle, counted from its right or bottom edge when negative.
struct TExpectedPixel {
  const char* what;
  int x, y;
  COLORREF colour;
};

void CheckPixels(const TShownPixels& shown, const std::vector<TExpectedPixel>& expected) {
  for (const auto& [what, x, y, colour] : expected) {
    CAPTURE(what);
    CAPTURE(x);
    CAPTURE(y);
    const int atX = x < 0 ? shown.width + x : x;
    const int atY = y < 0 ? shown.height + y : y;
    CHECK(shown.At(atX, atY) == colour);
  }
}

}  // namespace

// Whether `inner` lies within `outer`, neither of them inverted.
bool Within(const TRect& inner, const TRect& outer) {
  return inner.Width() >= 0 && inner.Height() >= 0 && inner.Left >= outer.Left &&
         inner.Top >= outer.Top && inner.Right <= outer.Right && inner.Bottom <= outer.Bottom;
}

TEST_CASE("frames keep within their control, however small") {
  TPanel panel(nullptr);
  TBevel bevel(nullptr);
  // Sizes a description may give: none, too small for a frame, just large enough, negative.
  for (const auto& [width, height] :
       {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 1}, {1, 3}, {4, 4}, {5, 5}, {-3, 8}, {16, 16}}) {
    CAPTURE(width);
    CAPTURE(height);
    const TRect all{0, 0, std::max(0, width), std::max(0, height)};
    panel.SetBounds(0, 0, width, height);
    bevel.SetBounds(0, 0, width, height);
    for (const TBorderStyle border : {bsNoBorder, bsSingleBorder}) {
      for (const bool ctl3D : {false, true}) {
        for (const TBevelCut cut : {bvNone, bvLowered, bvRaised}) {
          panel.SetBorderStyle(border);
          panel.SetCtl3D(ctl3D);
          panel.SetBevelOuter(cut);
          panel.SetBevelInner(cut);
          const TPanelFrame frame = panel.Frame();
          CHECK(Within(frame.inside, all));
          for (const TEdgeLine& line : frame.lines) {
            CHECK(line.rect.Width() > 0);
            CHECK(line.rect.Height() > 0);
            CHECK(Within(line.rect, all));
          }
        }
      }
    }
    for (const TBevelShape shape : {bsBox, bsFrame, bsTopLine, bsBottomLine}) {
      CAPTURE(static_cast<int>(shape));
      bevel.SetShape(shape);
      for (const TEdgeLine& line : bevel.Lines()) {
        CHECK(line.rect.Width() > 0);
        CHECK(line.rect.Height() > 0);
        CHECK(Within(line.rect, all));
      }
    }
  }
  // Large enough, a panel with all three keeps its caption five pixels in: the sunken border
  // two deep, then each bevel one.
  panel.SetBounds(0, 0, 40, 20);
  panel.SetBorderStyle(bsSingleBorder);
  panel.SetCtl3D(true);
  panel.SetBevelOuter(bvRaised);
  panel.SetBevelInner(bvLowered);
  CHECK(panel.Frame().inside == TRect{4, 4, 36, 16});
  CHECK(panel.Frame().lines.size() == 16);
}

TEST_CASE_FIXTURE(TMainFormFixture, "the colour swatches and the code display are framed") {
  Form1->Show();
  const COLORREF face = Rgb(clBtnFace);
  REQUIRE(face != Black);

  SUBCASE("a swatch: its colour inside one black line, whatever the colour") {
    // The background swatch, white; the text swatch made white too, in front of it.
    Form1->Panel1->SetColor(clWhite);
    for (TPanel* swatch : {Form1->Panel2, Form1->Panel1}) {
      CAPTURE(swatch->Name());
      const TShownPixels shown = ShownPixels(swatch->Handle());
      REQUIRE(shown.width == 16);
      CheckPixels(shown, {{"bottom right corner", -1, -1, Black},
                          {"right edge", -1, 12, Black},
                          {"bottom edge", 12, -1, Black},
                          {"inside the bottom right corner", -2, -2, White},
                          {"middle", 12, 12, White}});
    }
    // The text swatch lies over the background swatch's top left corner, its own frame whole.
    CheckPixels(ShownPixels(Form1->Panel1->Handle()),
                {{"top left corner", 0, 0, Black},
                 {"top edge", 8, 0, Black},
                 {"left edge", 0, 8, Black},
                 {"inside the top left corner", 1, 1, White}});
    Form1->Panel1->SetColor(clBlack);
  }
  SUBCASE("the code display: a sunken border, two lines deep, around its colour") {
    TPanel* display = Form1->Panel3;
    const TShownPixels shown = ShownPixels(display->Handle());
    REQUIRE(shown.width == display->Width());
    REQUIRE(shown.height == display->Height());
    const COLORREF dark = System(COLOR_BTNSHADOW);
    const COLORREF light = System(COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = System(COLOR_3DDKSHADOW);
    REQUIRE(dark != light);
    REQUIRE(shadow != face);
    CheckPixels(shown, {{"outer top left", 0, 0, dark},
                        {"outer top", 20, 0, dark},
                        {"outer left", 0, 10, dark},
                        {"outer top right, the light edge over the dark", -1, 0, light},
                        {"outer bottom left, the light edge over the dark", 0, -1, light},
                        {"outer bottom", 20, -1, light},
                        {"outer right", -1, 10, light},
                        {"inner top left", 1, 1, shadow},
                        {"inner bottom right", -2, -2, shadow},
                        {"inner right", -2, 10, shadow},
                        {"inside the border", 2, 2, Rgb(display->Color())},
                        {"inside the border, bottom right", -3, -3, Rgb(display->Color())}});
    // Its caption inside, centred: as much room on its left as on its right.
    int left = shown.width;
    int right = -1;
    for (int y = 2; y < shown.height - 2; ++y) {
      for (int x = 2; x < shown.width - 2; ++x) {
        if (shown.At(x, y) == Rgb(display->Color())) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    CAPTURE(left);
    CAPTURE(right);
    REQUIRE(right > left);
    CHECK(std::abs(left - (shown.width - 1 - right)) <= 1);
  }
  SUBCASE("a panel's caption is drawn anew when it changes") {
    TPanel* display = Form1->Panel3;
    const AnsiString caption = display->Caption();
    const auto inkOf = [display] {
      const TShownPixels shown = ShownPixels(display->Handle());
      int ink = 0;
      for (const COLORREF pixel : shown.pixels) ink += pixel == Rgb(display->Font()->Color());
      return ink;
    };
    display->SetCaption("");
    CHECK(inkOf() == 0);
    // Between the change and the paint it asks for, the system draws nothing of its own
    // over the panel: its border stays.
    display->SetCaption("chr(188)");
    const TShownPixels between = ShownPixels(display->Handle(), TReading::AsShown);
    CHECK(between.At(0, 0) == System(COLOR_BTNSHADOW));
    CHECK(between.At(1, 1) == System(COLOR_3DDKSHADOW));
    CHECK(inkOf() > 0);
    display->SetCaption(caption);
  }
  CHECK(errors.empty());
  Form1->Hide();
}

namespace {

// What the about box showed while it was open: its client area, and the icon it showed.
struct TAboutShown {
  TShownPixels pixels;
  HICON icon = nullptr;
};
TAboutShown AboutShown;

// The banner picture as the program holds it.
DibPicture Banner() {
  const std::string banner = ProgramResource("resources/images/banner.bmp").value_or("");
  return ReadBitmapFile(std::span<const unsigned char>(
      reinterpret_cast<const unsigned char*>(banner.data()), banner.size()));
}

// The pixels of `size` x `size` at (left, top) of the banner, with the icon drawn over them
// there: what an icon that shows the banner through its transparent pixels looks like.
std::vector<COLORREF> IconOverBanner(const DibPicture& banner, HICON icon, int left, int top,
                                     int size) {
  TTestBitmap composed(size, size);
  const std::span<std::uint32_t> pixels = composed.Pixels();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      pixels[static_cast<size_t>(y * size + x)] =
          banner.pixels[static_cast<size_t>((top + y) * banner.width + left + x)] & 0xFFFFFF;
    }
  }
  DrawIconEx(composed.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  return composed.Colours();
}

}  // namespace

TEST_CASE_FIXTURE(TMainFormFixture, "the about box's icon shows the banner beneath it") {
  Form1->Show();
  AboutShown = {};
  // Runs inside the about box's modal loop: looks, then presses OK.
  SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    AboutShown.pixels = ShownPixels(AboutForm->Handle());
    if (const TIcon* icon = AboutForm->Image1->Picture()->CurrentIcon()) {
      AboutShown.icon = CopyIcon(icon->Handle());
    }
    SendMessageA(AboutForm->Button1->Handle(), BM_CLICK, 0, 0);
  });
  ClickToolButton(Form1->ToolButton4);
  CHECK(errors.empty());
  REQUIRE(AboutShown.icon != nullptr);
  REQUIRE(AboutShown.pixels.width == AboutForm->ClientWidth());

  const DibPicture banner = Banner();
  const TImage& image = *AboutForm->Image1;
  REQUIRE(image.Width() == 32);
  REQUIRE(image.Left() + image.Width() <= banner.width);
  REQUIRE(image.Top() + image.Height() <= banner.height);
  const std::vector<COLORREF> expected =
      IconOverBanner(banner, AboutShown.icon, image.Left(), image.Top(), image.Width());
  DestroyIcon(AboutShown.icon);
  // Every pixel of the icon's box is the icon over the banner; where the icon is transparent
  // (most of its box), the banner's own.
  int differing = 0;
  int bannerShown = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const COLORREF shown = AboutShown.pixels.At(image.Left() + x, image.Top() + y);
      const std::uint32_t argb =
          banner.pixels[static_cast<size_t>((image.Top() + y) * banner.width + image.Left() + x)];
      differing += shown != expected[static_cast<size_t>(y * image.Width() + x)];
      bannerShown += shown == OfPixel(argb);
    }
  }
  CHECK(differing == 0);
  CHECK(bannerShown > image.Width() * image.Height() / 4);
  CHECK(AboutShown.pixels.At(image.Left(), image.Top()) != GetSysColor(COLOR_BTNFACE));
  Form1->Hide();
}

TEST_CASE_FIXTURE(TMainFormFixture,
                  "the about box's bevel is a lowered box, its link icon "
                  "transparent on the face") {
  Form1->Show();
  AboutShown = {};
  SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    AboutShown.pixels = ShownPixels(AboutForm->Handle());
    SendMessageA(AboutForm->Button1->Handle(), BM_CLICK, 0, 0);
  });
  ClickToolButton(Form1->ToolButton4);
  CHECK(errors.empty());
  REQUIRE(AboutShown.pixels.width == AboutForm->ClientWidth());
  const TShownPixels& shown = AboutShown.pixels;
  const COLORREF face = Rgb(AboutForm->Color());
  const COLORREF dark = System(COLOR_BTNSHADOW);
  const COLORREF light = System(COLOR_BTNHIGHLIGHT);

  const TBevel& bevel = *AboutForm->Bevel1;
  REQUIRE(bevel.Height() == 3);
  const int left = bevel.Left();
  const int top = bevel.Top();
  const int right = left + bevel.Width() - 1;
  const int middle = left + bevel.Width() / 2;
  const std::vector<TExpectedPixel> lines{{"top line", middle, top, dark},
                                          {"left end", left, top + 1, dark},
                                          {"bottom line", middle, top + 2, light},
                                          {"right end", right, top + 1, light},
                                          {"the face inside", middle, top + 1, face}};
  for (const auto& [what, x, y, colour] : lines) {
    CAPTURE(what);
    CHECK(shown.At(x, y) == colour);
  }
  // The link icon's teal (its bottom-left pixel's colour) is left out: the face shows there.
  const TImage& link = *AboutForm->Image3;
  CHECK(shown.At(link.Left(), link.Top() + link.Height() - 1) == face);
  CHECK(shown.At(link.Left() + link.Width() / 2, link.Top() + link.Height() / 2) != face);
  Form1->Hide();
}

// The tool bar's pictures as its image list draws them over white: each pixel the picture's
// colour mixed with white by its alpha, so that the list keeps what each picture shows.
TEST_CASE_FIXTURE(TMainFormFixture, "the tool bar's pictures keep their transparency") {
  auto* images =
      reinterpret_cast<HIMAGELIST>(SendMessageA(Form1->ToolBar1->Handle(), TB_GETIMAGELIST, 0, 0));
  REQUIRE(images != nullptr);
  int width = 0;
  int height = 0;
  ImageList_GetIconSize(images, &width, &height);
  const char* const files[] = {"toolbar-0-bold",     "toolbar-1-italic", "toolbar-2-underline",
                               "toolbar-3-copychar", "toolbar-4-about",  "toolbar-5-copyfont"};
  REQUIRE(ImageList_GetImageCount(images) == static_cast<int>(std::size(files)));
  for (int index = 0; index < ImageList_GetImageCount(images); ++index) {
    const std::string name = files[index];
    CAPTURE(name);
    const std::string bytes =
        ProgramResource("resources/images/" + name + ".ico").value_or(std::string());
    DibPicture picture = ReadIconFile(
        std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), width);
    REQUIRE(!picture.Empty());
    if (picture.width != width || picture.height != height)
      picture = ScaledPicture(picture, width, height);
    TTestBitmap drawn(width, height);
    std::fill(drawn.Pixels().begin(), drawn.Pixels().end(), 0xFFFFFFFFu);
    REQUIRE(ImageList_Draw(images, index, drawn.Dc(), 0, 0, ILD_NORMAL));
    int differing = 0;
    int seen = 0;
    const std::span<std::uint32_t> pixels = drawn.Pixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
      const std::uint32_t source = picture.pixels[i];
      const std::uint32_t alpha = source >> 24;
      bool same = true;
      for (int shift = 0; shift < 24; shift += 8) {
        const int expected =
            static_cast<int>(((source >> shift & 0xFF) * alpha + 255 * (255 - alpha)) / 255);
        const int got = static_cast<int>(pixels[i] >> shift & 0xFF);
        same = same && std::abs(expected - got) <= 3;
      }
      if (!same) ++differing;
      if (alpha != 0) ++seen;
    }
    CHECK(seen > 0);
    CHECK(differing == 0);
  }
}
