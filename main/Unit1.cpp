#include "main/Unit1.h"

#include <cmath>
#include <cstring>

#include "about/APropos.h"
#include "platform/CharacterNames.h"
#include "platform/CodePage.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"
#include "toolkit/Clipbrd.h"
#include "toolkit/Screen.h"
#include "toolkit/SysUtils.h"

TForm1* Form1 = nullptr;

namespace {

// The point sizes offered for every scalable family, in this order.
constexpr int StandardSizes[16] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The screen's vertical pixels per logical inch, written just before each enumeration of
// sizes and read inside it.
int ScreenPixelsPerInchY = 96;

void InsertSizeSorted(const AnsiString& SizeText, TComboBox* Box) {
  int index = 0;
  while (index < Box->Items()->Count() && StrToInt((*Box->Items())[index]) <= StrToInt(SizeText)) {
    ++index;
  }
  Box->Items()->Insert(index, SizeText);
}

int EnumSizesProc(const LOGFONT*, const TEXTMETRIC* Metric, DWORD FontType, LPARAM Data) {
  auto* box = reinterpret_cast<TComboBox*>(Data);
  if ((FontType & TRUETYPE_FONTTYPE) != 0 || FontType == 0 || FontType == DEVICE_FONTTYPE) {
    for (const int size : StandardSizes) box->Items()->Add(IntToStr(size));
  }
  if ((FontType & RASTER_FONTTYPE) != 0) {
    const int pixels = Metric->tmHeight - Metric->tmInternalLeading;
    // Nearest integer, an exact half to the even neighbour.
    const double points = static_cast<double>(pixels * 72) / ScreenPixelsPerInchY;
    const AnsiString sizeText = IntToStr(static_cast<int>(std::nearbyint(points)));
    if (box->Items()->IndexOf(sizeText) == -1) InsertSizeSorted(sizeText, box);
    return 1;
  }
  return 0;
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  TPublishedNames& names = Published();
  names.Field("StringGrid1", StringGrid1);
  names.Field("ToolBar1", ToolBar1);
  names.Field("ComboBox1", ComboBox1);
  names.Field("ComboBox2", ComboBox2);
  names.Field("BoldButton", BoldButton);
  names.Field("ItalicButton", ItalicButton);
  names.Field("UnderlineButton", UnderlineButton);
  names.Field("ImageList3", ImageList3);
  names.Field("Panel5", Panel5);
  names.Field("Panel2", Panel2);
  names.Field("Panel1", Panel1);
  names.Field("ColorDialog1", ColorDialog1);
  names.Field("Panel3", Panel3);
  names.Field("Edit1", Edit1);
  names.Field("CopyCharButton", CopyCharButton);
  names.Field("ToolButton4", ToolButton4);
  names.Field("APropos1", APropos1);
  names.Field("RichEdit1", RichEdit1);
  names.Field("CopyFontButton", CopyFontButton);
  names.Field("Panel4", Panel4);
  names.Field("Panel6", Panel6);
  names.Field("Panel8", Panel8);
  names.Field("Panel9", Panel9);
  names.Field("Panel11", Panel11);
  names.Field("ToolButton1", ToolButton1);
  names.Field("Panel12", Panel12);
  names.Field("ToolButton2", ToolButton2);
  names.Field("ToolButton3", ToolButton3);
  names.Field("Panel7", Panel7);
  names.Method("FormCreate", this, &TForm1::FormCreate);
  names.Method("FormResize", this, &TForm1::FormResize);
  names.Method("ComboBox1Change", this, &TForm1::ComboBox1Change);
  names.Method("BoldButtonClick", this, &TForm1::BoldButtonClick);
  names.Method("ItalicButtonClick", this, &TForm1::ItalicButtonClick);
  names.Method("UnderlineButtonClick", this, &TForm1::UnderlineButtonClick);
  names.Method("Panel1Click", this, &TForm1::Panel1Click);
  names.Method("Panel2Click", this, &TForm1::Panel2Click);
  names.Method("ComboBox2Change", this, &TForm1::ComboBox2Change);
  names.Method("StringGrid1DrawCell", this, &TForm1::StringGrid1DrawCell);
  names.Method("StringGrid1SelectCell", this, &TForm1::StringGrid1SelectCell);
  names.Method("StringGrid1GetCellAccessibleName", this, &TForm1::StringGrid1GetCellAccessibleName);
  names.Method("StringGrid1GetCellHint", this, &TForm1::StringGrid1GetCellHint);
  names.Method("FormKeyDown", this, &TForm1::FormKeyDown);
  names.Method("Edit1Change", this, &TForm1::Edit1Change);
  names.Method("ToolButton4Click", this, &TForm1::ToolButton4Click);
  names.Method("CopyCharButtonClick", this, &TForm1::CopyCharButtonClick);
  names.Method("CopyFontButtonClick", this, &TForm1::CopyFontButtonClick);
  ReadDescription("main/Unit1.dfm");
}

void TForm1::FormCreate(TObject*) {
  ShowWindow(RichEdit1->Handle(), SW_HIDE);

  ComboBox1->Items()->Clear();
  const std::vector<AnsiString>& fonts = Screen->Fonts();
  for (size_t i = 0; i < fonts.size(); ++i) {
    ComboBox1->Items()->Add(fonts[i]);
    if (fonts[i] == StringGrid1->Font()->Name()) ComboBox1->SetItemIndex(static_cast<int>(i));
  }

  for (int code = 0; code <= 255; ++code) {
    StringGrid1->SetCells(code % 16, code / 16, AnsiString(1, static_cast<char>(code)));
  }

  FillSizeList(ComboBox1->Text());
  ComboBox2->SetText(IntToStr(StringGrid1->Font()->Size()));
  Edit1Change(this);
  Resize();
}

void TForm1::FormResize(TObject*) {
  StringGrid1->SetDefaultColWidth((StringGrid1->ClientWidth() - 16) / 16);
  StringGrid1->SetDefaultRowHeight((StringGrid1->ClientHeight() - 16) / 16);
}

void TForm1::FillSizeList(const AnsiString& FamilyName) {
  ComboBox2->Items()->Clear();
  HDC dc = GetDC(nullptr);
  char familyName[256];
  const size_t length = std::min<size_t>(FamilyName.size(), sizeof familyName - 1);
  std::memcpy(familyName, FamilyName.data(), length);
  familyName[length] = '\0';
  ScreenPixelsPerInchY = GetDeviceCaps(dc, LOGPIXELSY);
  EnumFontFamilies(dc, familyName, EnumSizesProc, reinterpret_cast<LPARAM>(ComboBox2));
  ReleaseDC(nullptr, dc);
}

void TForm1::ComboBox1Change(TObject*) {
  StringGrid1->Font()->SetName(ComboBox1->Text());
  FillSizeList(ComboBox1->Text());
}

void TForm1::ComboBox2Change(TObject*) {
  StringGrid1->Font()->SetSize(StrToIntDef(ComboBox2->Text(), 12));
}

namespace {

void ApplyStyle(TFont* font, TFontStyle member, bool down) {
  TFontStyles style = font->Style();
  if (down) {
    style << member;
  } else {
    style >> member;
  }
  font->SetStyle(style);
}

}  // namespace

void TForm1::BoldButtonClick(TObject*) {
  ApplyStyle(StringGrid1->Font(), fsBold, BoldButton->Down());
}

void TForm1::ItalicButtonClick(TObject*) {
  ApplyStyle(StringGrid1->Font(), fsItalic, ItalicButton->Down());
}

void TForm1::UnderlineButtonClick(TObject*) {
  ApplyStyle(StringGrid1->Font(), fsUnderline, UnderlineButton->Down());
}

void TForm1::Panel1Click(TObject*) {
  ColorDialog1->SetColor(Panel1->Color());
  if (ColorDialog1->Execute()) Panel1->SetColor(ColorDialog1->Color());
  StringGrid1->Font()->SetColor(Panel1->Color());
}

void TForm1::Panel2Click(TObject*) {
  ColorDialog1->SetColor(Panel2->Color());
  if (ColorDialog1->Execute()) Panel2->SetColor(ColorDialog1->Color());
  StringGrid1->SetColor(Panel2->Color());
}

void TForm1::StringGrid1DrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
  TCanvas* canvas = StringGrid1->Canvas();
  const AnsiString& text = StringGrid1->Cells(ACol, ARow);
  canvas->FillRect(Rect);
  const int w = canvas->TextWidth(text);
  const int h = canvas->TextHeight(text);
  const int x = Rect.Left + (Rect.Right - Rect.Left) / 2 - w / 2;
  const int y = Rect.Top + (Rect.Bottom - Rect.Top) / 2 - h / 2;
  canvas->TextOut(x, y, text);
}

void TForm1::StringGrid1SelectCell(TObject*, int ACol, int ARow, bool&) {
  const char first = StringGrid1->Cells(ACol, ARow)[0];
  Edit1->SetText(AnsiString(1, first));
}

namespace {

// A code as the code display shows it: "chr(65)".
AnsiString CodeText(unsigned code) { return "chr(" + IntToStr(static_cast<int>(code)) + ")"; }

}  // namespace

void TForm1::Edit1Change(TObject*) {
  const AnsiString text = Edit1->Text();
  unsigned code = 0;
  if (!text.empty()) {
    code = static_cast<unsigned char>(text[0]);
    StringGrid1->SetCol(static_cast<int>(code % 16));
    StringGrid1->SetRow(static_cast<int>(code / 16));
  }
  Panel3->SetCaption(CodeText(code));
}

// A screen reader hears a cell's character, where it has a readable form, and then its code
// as the code display shows it: "A, chr(65)", "space, chr(32)", "chr(0)". A cell not yet
// filled keeps the grid's name.
void TForm1::StringGrid1GetCellAccessibleName(TObject*, int ACol, int ARow, AnsiString& Name) {
  const AnsiString& text = StringGrid1->Cells(ACol, ARow);
  if (text.size() != 1) return;
  const AnsiString code = CodeText(static_cast<unsigned char>(text[0]));
  Name = Name.empty() ? code : Name + ", " + code;
}

// A cell's hint says what its code is: "chr(233), 0xE9" and, on a line of its own, the
// character the code page gives it, "U+00E9 LATIN SMALL LETTER E WITH ACUTE", or that it
// gives none.
void TForm1::StringGrid1GetCellHint(TObject*, int ACol, int ARow, AnsiString& Hint) {
  const AnsiString& text = StringGrid1->Cells(ACol, ARow);
  if (text.size() != 1) return;
  const unsigned char code = static_cast<unsigned char>(text[0]);
  const CodePage& codePage = CodePage::System();
  AnsiString character;
  if (codePage.Assigned(code)) {
    const char32_t ch = codePage.ToUnicode(code);
    // A system that knows no names gives the code alone.
    const AnsiString name = CharacterName(ch);
    character = "U+" + IntToHex(static_cast<int>(ch), 4) + (name.empty() ? "" : " " + name);
  } else {
    character = "no character in code page " + IntToStr(codePage.Number());
  }
  Hint = CodeText(code) + ", 0x" + IntToHex(code, 2) + "\n" + character;
}

// Every command of the tool bar has its key, anywhere in the window but where the focused box
// uses the key itself (the character box its Ctrl+C).
void TForm1::FormKeyDown(TObject*, unsigned short& Key, TShiftState Shift) {
  const bool ctrl = Shift == TShiftState{ssCtrl};
  const bool ctrlShift = Shift == TShiftState{ssCtrl, ssShift};
  if (ctrl && Key == 'B') {
    BoldButton->Press();
  } else if (ctrl && Key == 'I') {
    ItalicButton->Press();
  } else if (ctrl && Key == 'U') {
    UnderlineButton->Press();
  } else if (ctrl && Key == 'T') {
    Panel1Click(Panel1);
  } else if (ctrlShift && Key == 'T') {
    Panel2Click(Panel2);
  } else if (ctrl && Key == 'C') {
    CopyCharButtonClick(CopyCharButton);
  } else if (ctrlShift && Key == 'C') {
    CopyFontButtonClick(CopyFontButton);
  } else if (Shift == TShiftState{} && Key == FunctionKey(1)) {
    ToolButton4Click(ToolButton4);
  } else {
    return;
  }
  Key = 0;
}

void TForm1::ToolButton4Click(TObject*) {
  APropos1->SetFilename(Application->ExeName());
  APropos1->OpenDlg();
}

void TForm1::CopyCharButtonClick(TObject*) {
  const int col = StringGrid1->Col();
  const int row = StringGrid1->Row();
  Clipboard()->SetAsText(StringGrid1->Cells(col, row));
}

void TForm1::CopyFontButtonClick(TObject*) {
  RichEdit1->SetText(Edit1->Text());
  RichEdit1->SetSelStart(0);
  RichEdit1->SetSelLength(1);
  RichEdit1->SelAttributes()->SetName(StringGrid1->Font()->Name());
  RichEdit1->SelAttributes()->SetSize(StringGrid1->Font()->Size());
  RichEdit1->SelAttributes()->SetStyle(StringGrid1->Font()->Style());
  RichEdit1->SelAttributes()->SetColor(StringGrid1->Font()->Color());
  RichEdit1->CopyToClipboard();
}
