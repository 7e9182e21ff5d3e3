// Forms at the display's resolution: a description's lengths and font heights are at its own
// PixelsPerInch, and the form is laid out for its window's when it has been read, the fonts
// keeping their sizes in points; a later change of resolution lays it out again, and pictures
// are enlarged with whole pixels where the factor is whole.

#include <doctest/doctest.h>

#include <string>

#include "tests/toolkit/contract/SampleForms.h"

namespace {

// A description made at twice the usual resolution, its PixelsPerInch after the values it
// governs, as form descriptions have it.
const char* const DoubleResolutionForm =
    "  ClientWidth = 600\n"
    "  ClientHeight = 400\n"
    "  Font.Height = -22\n"
    "  Font.Name = 'Arial'\n"
    "  PixelsPerInch = 192\n"
    "  object Bar1: TToolBar\n"
    "    Left = 0\n"
    "    Top = 0\n"
    "    Width = 600\n"
    "    Height = 44\n"
    "    ButtonWidth = 46\n"
    "    ButtonHeight = 44\n"
    "    object Box1: TComboBox\n"
    "      Left = 0\n"
    "      Top = 0\n"
    "      Width = 151\n"
    "      Height = 42\n"
    "    end\n"
    "  end\n"
    "  object Grid1: TStringGrid\n"
    "    Left = 0\n"
    "    Top = 44\n"
    "    Width = 600\n"
    "    Height = 356\n"
    "    DefaultColWidth = 48\n"
    "    DefaultRowHeight = 47\n"
    "    Font.Height = -96\n"
    "    ParentFont = False\n"
    "  end\n";

}  // namespace

TEST_CASE("a form is laid out for its window's resolution once its description is read") {
  TControlsForm form(nullptr);
  form.Read(DoubleResolutionForm);
  const int ppi = form.PixelsPerInch();
  CAPTURE(ppi);
  CHECK(form.ClientWidth() == MulDiv64(600, ppi, 192));
  CHECK(form.ClientHeight() == MulDiv64(400, ppi, 192));
  // The fonts keep their sizes in points: -22 pixels at 192 are 8 points, -96 are 36.
  CHECK(form.Font()->Size() == 8);
  CHECK(form.Font()->Height() == -MulDiv64(8, ppi, 72));
  CHECK(form.Box1->Font()->Size() == 8);  // the parent's font
  CHECK(form.Grid1->Font()->Size() == 36);
  CHECK(form.Grid1->Font()->Height() == -MulDiv64(36, ppi, 72));
  CHECK(form.Grid1->DefaultColWidth() == MulDiv64(48, ppi, 192));
  CHECK(form.Grid1->DefaultRowHeight() == MulDiv64(47, ppi, 192));
  CHECK(form.Bar1->ButtonWidth() == MulDiv64(46, ppi, 192));
  CHECK(form.Bar1->ButtonHeight() == MulDiv64(44, ppi, 192));
  CHECK(form.Box1->Width() == MulDiv64(151, ppi, 192));

  // To another screen: twice the resolution, then back, each length by its edges.
  const int twice = 2 * ppi;
  form.WindowPixelsPerInchChanged(twice);
  CHECK(form.PixelsPerInch() == twice);
  CHECK(form.ClientWidth() == MulDiv64(600, twice, 192));
  CHECK(form.Grid1->Font()->Size() == 36);
  CHECK(form.Grid1->Font()->Height() == -MulDiv64(36, twice, 72));
  CHECK(form.Box1->Font()->Height() == -MulDiv64(8, twice, 72));
  CHECK(form.Bar1->ButtonHeight() == MulDiv64(44, twice, 192));
  form.WindowPixelsPerInchChanged(ppi);
  CHECK(form.ClientWidth() == MulDiv64(600, ppi, 192));
  CHECK(form.Grid1->DefaultColWidth() == MulDiv64(48, ppi, 192));
  CHECK(form.Font()->Height() == -MulDiv64(8, ppi, 72));
  // A resolution that no screen has is not believed.
  form.WindowPixelsPerInchChanged(0);
  form.WindowPixelsPerInchChanged(1000000);
  CHECK(form.PixelsPerInch() == ppi);
}

TEST_CASE("a description without a resolution is at the window's, and a wrong one is refused") {
  TControlsForm plain(nullptr);
  plain.Read(
      "  ClientWidth = 300\n"
      "  Font.Height = -13\n");
  CHECK(plain.ClientWidth() == 300);
  CHECK(plain.Font()->Height() == -13);
  for (const char* value : {"0", "-96", "100000"}) {
    CAPTURE(value);
    TControlsForm form(nullptr);
    CHECK_THROWS_AS(form.Read(std::string("  PixelsPerInch = ") + value + "\n"), EReadError);
  }
}

TEST_CASE("a font's resolution changes its height, never its size in points") {
  TFont font;
  font.SetPixelsPerInch(96);
  font.SetSize(8);
  CHECK(font.Height() == -11);
  const struct { int ppi, height; } cases[] = {{120, -13}, {144, -16}, {192, -21}, {96, -11}};
  for (const auto& [ppi, height] : cases) {
    CAPTURE(ppi);
    font.SetPixelsPerInch(ppi);
    CHECK(font.PixelsPerInch() == ppi);
    CHECK(font.Size() == 8);
    CHECK(font.Height() == height);
  }
  // A cell height (positive) keeps its size too, and the platform's default stays 0.
  font.SetHeight(16);
  const int size = font.Size();
  font.SetPixelsPerInch(192);
  CHECK(font.Size() == size);
  CHECK(font.Height() == -MulDiv64(size, 192, 72));
  font.SetHeight(0);
  font.SetPixelsPerInch(96);
  CHECK(font.Height() == 0);
  font.SetPixelsPerInch(0);
  font.SetPixelsPerInch(1000000);
  CHECK(font.PixelsPerInch() == 96);
}

TEST_CASE("pictures are enlarged with whole pixels where the factor is whole") {
  // Two columns, two rows: red, green / blue, transparent.
  DibPicture picture{2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00FFFFFF}};
  const DibPicture twice = ScaledPicture(picture, 4, 4);
  REQUIRE(twice.pixels.size() == 16);
  const std::uint32_t expected[16] = {0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00,
                                      0xFFFF0000, 0xFFFF0000, 0xFF00FF00, 0xFF00FF00,
                                      0xFF0000FF, 0xFF0000FF, 0,          0,
                                      0xFF0000FF, 0xFF0000FF, 0,          0};
  for (size_t i = 0; i < 16; ++i) {
    CAPTURE(i);
    CHECK(twice.pixels[i] == expected[i]);
  }
  // One and a half: the pixels between two are their mix, a transparent one adding no colour.
  const DibPicture half = ScaledPicture(picture, 3, 3);
  REQUIRE(half.pixels.size() == 9);
  CHECK(half.pixels[0] == 0xFFFF0000);
  CHECK(half.pixels[1] == 0xFF808000);
  CHECK(half.pixels[2] == 0xFF00FF00);
  CHECK(half.pixels[5] == 0x8000FF00);  // green over nothing: half covered, still green
  CHECK(half.pixels[8] == 0);
  CHECK(ScaledPicture(picture, 2, 2).pixels == picture.pixels);
  // Nothing, or a size beyond any picture's, gives nothing.
  CHECK(ScaledPicture(DibPicture{}, 4, 4).Empty());
  CHECK(ScaledPicture(picture, 0, 4).Empty());
  CHECK(ScaledPicture(picture, MaxDibSide + 1, 4).Empty());
  CHECK(ScaledPicture(DibPicture{2, 2, {0xFF000000}}, 4, 4).Empty());  // fewer pixels than said
}
