// The program at the display's resolution: the manifest that makes Windows leave the
// scaling to it (themed common controls, per-monitor awareness), and the main window and
// the about box laid out for the resolution they run at. ctest runs the cases whose names
// begin with "at the display's resolution" once more at 120, 144 and 192 pixels per inch.

#include <cstdlib>
#include <string>

#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "platform/Process.h"
#include "tests/win32/MainFormFixture.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Grids.h"

namespace {

// The manifest resource of the executable at `path`, or nothing.
std::string ManifestOf(const AnsiString& path) {
  HMODULE module = LoadLibraryExA(path.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {};
  std::string text;
  if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    if (bytes != nullptr) text.assign(bytes, SizeofResource(module, found));
  }
  FreeLibrary(module);
  return text;
}

// The resolution the process's windows are laid out at, as Windows tells it.
int ScreenResolution() {
  HDC dc = GetDC(nullptr);
  const int ppi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return ppi;
}

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// The width and height of an icon's picture.
SIZE IconSize(HICON icon) {
  ICONINFO info{};
  SIZE size{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return size;
  BITMAP colour{};
  GetObjectA(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
  size = {colour.bmWidth, info.hbmColor != nullptr ? colour.bmHeight : colour.bmHeight / 2};
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return size;
}

struct TAboutIconSeen {
  SIZE window{};
  SIZE icon{};
  bool visible = false;
};
TAboutIconSeen AboutIconSeen;

}  // namespace

TEST_CASE("the executable's manifest asks for the themed controls and per-monitor scaling") {
  const char* program = std::getenv("GLYPHANE_EXE");
  REQUIRE(program != nullptr);
  const std::string manifest = ManifestOf(program);
  REQUIRE_FALSE(manifest.empty());
  const auto has = [&](const char* text) { return manifest.find(text) != std::string::npos; };
  CHECK(has("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""));
  CHECK(has("publicKeyToken=\"6595b64144ccf1df\""));
  CHECK(has(">PerMonitorV2"));
  CHECK(has("<dpiAwareness"));
  CHECK(has("level=\"asInvoker\""));
  CHECK(has("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"));  // Windows 10 and 11

  // The test program carries the same resources: Windows ran it by that manifest.
  CHECK(ManifestOf(ExecutablePath()) == manifest);
  using TGetAwareness = DPI_AWARENESS_CONTEXT(WINAPI*)();
  using TAwarenessOf = int(WINAPI*)(DPI_AWARENESS_CONTEXT);
  HMODULE user = GetModuleHandleA("user32.dll");
  const auto current = reinterpret_cast<TGetAwareness>(
      reinterpret_cast<void*>(GetProcAddress(user, "GetThreadDpiAwarenessContext")));
  const auto awareness = reinterpret_cast<TAwarenessOf>(
      reinterpret_cast<void*>(GetProcAddress(user, "GetAwarenessFromDpiAwarenessContext")));
  REQUIRE((current != nullptr && awareness != nullptr));
  CHECK(awareness(current()) == 2);  // DPI_AWARENESS_PER_MONITOR_AWARE
  // Common controls 6: a button answers the version 6 message for its ideal size.
  HWND button = CreateWindowExA(0, "BUTTON", "Ok", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  REQUIRE(button != nullptr);
  SIZE ideal{};
  CHECK(SendMessageA(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != 0);
  DestroyWindow(button);
}

TEST_CASE_FIXTURE(TMainFormFixture, "at the display's resolution: the main window scales") {
  const int ppi = ScreenResolution();
  CAPTURE(ppi);
  CHECK(Form1->PixelsPerInch() == ppi);
  Form1->Show();
  // The design font keeps its size in points.
  CHECK(Form1->StringGrid1->Font()->Size() == 8);
  CHECK(Form1->ComboBox2->Text() == "8");
  CHECK(Form1->StringGrid1->Font()->Height() == -MulDiv(8, ppi, 72));
  // The raster family's sizes are its faces' character heights on this screen, in points:
  // Wine gives the faces made for 96 pixels per inch (11, 13 and 16 pixels) up to 108, and
  // those made for 120 (13 and 16 pixels) above.
  AnsiString sizes;
  for (int i = 0; i < Form1->ComboBox2->Items()->Count(); ++i) {
    sizes += (i > 0 ? "|" : "") + (*Form1->ComboBox2->Items())[i];
  }
  const AnsiString expected = ppi == 96    ? "8|10|12"
                              : ppi == 120 ? "8|10"
                              : ppi == 144 ? "6|8"
                              : ppi == 192 ? "5|6"
                                           : sizes;
  CHECK(sizes == expected);
  // The layout scales with the resolution: the client area, and the bar by its buttons.
  CHECK(Form1->ClientWidth() == MulDiv(516, ppi, 96));
  CHECK(Form1->ToolBar1->ButtonHeight() == MulDiv(22, ppi, 96));
  CHECK(Form1->ToolBar1->Height() == MulDiv(22, ppi, 96));
  // The combo boxes stay inside the bar, and the grid starts below it.
  const RECT bar = WindowRectOf(Form1->ToolBar1->Handle());
  for (TComboBox* box : {Form1->ComboBox1, Form1->ComboBox2}) {
    CAPTURE(box->Name());
    const RECT place = WindowRectOf(box->Handle());
    CHECK(place.top >= bar.top);
    CHECK(place.bottom <= bar.bottom);
  }
  CHECK(WindowRectOf(Form1->StringGrid1->Handle()).top >= bar.bottom);
  // The bar's pictures are whole at the buttons' scale.
  int width = 0;
  int height = 0;
  HIMAGELIST images =
      reinterpret_cast<HIMAGELIST>(SendMessageA(Form1->ToolBar1->Handle(), TB_GETIMAGELIST, 0, 0));
  REQUIRE(images != nullptr);
  ImageList_GetIconSize(images, &width, &height);
  CHECK(width == MulDiv(16, ppi, 96));
  CHECK(height == MulDiv(16, ppi, 96));
  // The program's icon at the title bar's and the task bar's sizes on this screen.
  for (const auto& [kind, size] : {std::pair{ICON_SMALL, 16}, std::pair{ICON_BIG, 32}}) {
    CAPTURE(kind);
    const SIZE icon =
        IconSize(reinterpret_cast<HICON>(SendMessageA(Form1->Handle(), WM_GETICON, kind, 0)));
    CHECK(icon.cx == MulDiv(size, ppi, 96));
    CHECK(icon.cy == MulDiv(size, ppi, 96));
  }
  Form1->Hide();
  CHECK(errors.empty());
}

TEST_CASE_FIXTURE(TMainFormFixture, "at the display's resolution: the about box scales") {
  const int ppi = ScreenResolution();
  CAPTURE(ppi);
  CHECK(AboutForm->PixelsPerInch() == ppi);
  CHECK(AboutForm->ClientWidth() == MulDiv(410, ppi, 96));
  CHECK(AboutForm->Label2->Font()->Size() == 36);
  CHECK(AboutForm->Label2->Font()->Height() == -MulDiv(36, ppi, 72));
  // The banner is enlarged with the box, and the link's picture beside the link.
  CHECK(AboutForm->Image2->Width() == MulDiv(411, ppi, 96));
  CHECK(AboutForm->Image2->Picture()->Width() == AboutForm->Image2->Width());
  CHECK(AboutForm->Image3->Picture()->Width() == MulDiv(16, ppi, 96));
  CHECK(AboutForm->URLLink1->Left() == MulDiv(100, ppi, 96));

  Form1->Show();
  AboutIconSeen = {};
  SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    AboutIconSeen.visible = IsWindowVisible(AboutForm->Handle());
    const RECT place = WindowRectOf(TControlPrivate::WindowOf(*AboutForm->Image1));
    AboutIconSeen.window = {place.right - place.left, place.bottom - place.top};
    if (const TIcon* icon = AboutForm->Image1->Picture()->CurrentIcon()) {
      AboutIconSeen.icon = IconSize(icon->Handle());
    }
    SendMessageA(AboutForm->Button1->Handle(), BM_CLICK, 0, 0);
  });
  ClickToolButton(Form1->ToolButton4);
  CHECK(AboutIconSeen.visible);
  // The program's icon, whole: its window is as large as the picture drawn in it.
  CHECK(AboutIconSeen.icon.cx > 0);
  CHECK(AboutIconSeen.window.cx >= AboutIconSeen.icon.cx);
  CHECK(AboutIconSeen.window.cy >= AboutIconSeen.icon.cy);
  CHECK(AboutIconSeen.window.cx == MulDiv(32, ppi, 96));
  Form1->Hide();
  CHECK(errors.empty());
}

TEST_CASE_FIXTURE(TMainFormFixture, "a window moved to a screen of another resolution follows it") {
  const int ppi = Form1->PixelsPerInch();
  const int twice = 2 * ppi;
  Form1->Show();
  const RECT before = WindowRectOf(Form1->Handle());
  const auto moveTo = [](TForm* form, int resolution, const RECT& place) {
    SendMessageA(form->Handle(), WM_DPICHANGED, MAKEWPARAM(resolution, resolution),
                 reinterpret_cast<LPARAM>(&place));
  };
  // The place that Windows suggests, twice as large, is taken.
  const RECT suggested{before.left, before.top, before.left + 2 * (before.right - before.left),
                       before.top + 2 * (before.bottom - before.top)};
  moveTo(Form1, twice, suggested);
  CHECK(Form1->PixelsPerInch() == twice);
  const RECT now = WindowRectOf(Form1->Handle());
  CHECK(now.left == suggested.left);
  CHECK(now.right == suggested.right);
  CHECK(now.bottom == suggested.bottom);
  CHECK(Form1->StringGrid1->Font()->Size() == 8);
  CHECK(Form1->StringGrid1->Font()->Height() == -MulDiv(8, twice, 72));
  CHECK(Form1->ComboBox2->Text() == "8");
  CHECK(Form1->ToolBar1->ButtonHeight() == MulDiv(22, twice, 96));
  HIMAGELIST images =
      reinterpret_cast<HIMAGELIST>(SendMessageA(Form1->ToolBar1->Handle(), TB_GETIMAGELIST, 0, 0));
  int width = 0;
  int height = 0;
  ImageList_GetIconSize(images, &width, &height);
  CHECK(width == MulDiv(16, twice, 96));
  const RECT bar = WindowRectOf(Form1->ToolBar1->Handle());
  CHECK(WindowRectOf(Form1->ComboBox1->Handle()).bottom <= bar.bottom);
  CHECK(WindowRectOf(Form1->StringGrid1->Handle()).top >= bar.bottom);
  // The web link's second font goes with it, at its size in points.
  const RECT aboutBefore = WindowRectOf(AboutForm->Handle());
  moveTo(AboutForm, twice, aboutBefore);
  CHECK(AboutForm->URLLink1->FocusFont()->Size() == 9);
  CHECK(AboutForm->URLLink1->FocusFont()->Height() == -MulDiv(9, twice, 72));
  CHECK(AboutForm->Image2->Picture()->Width() == MulDiv(411, twice, 96));

  // And back, as it was.
  moveTo(AboutForm, ppi, aboutBefore);
  moveTo(Form1, ppi, before);
  CHECK(Form1->PixelsPerInch() == ppi);
  CHECK(Form1->ToolBar1->ButtonHeight() == MulDiv(22, ppi, 96));
  CHECK(Form1->StringGrid1->Font()->Height() == -MulDiv(8, ppi, 72));
  CHECK(AboutForm->URLLink1->FocusFont()->Height() == -MulDiv(9, ppi, 72));
  CHECK(AboutForm->Image2->Picture()->Width() == MulDiv(411, ppi, 96));
  Form1->Hide();
  CHECK(errors.empty());
}
