#pragma once
// The main window: the tool bar with the font controls, the character grid, and the about
// component.

#include "toolkit/ComCtrls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ExtCtrls.h"
#include "toolkit/Forms.h"
#include "toolkit/Grids.h"
#include "toolkit/ImgList.h"
#include "toolkit/RichEdit.h"
#include "toolkit/StdCtrls.h"

class TAPropos;

class TForm1 : public TForm {
 public:
  static const char* StaticClassName() { return "TForm1"; }
  explicit TForm1(TComponent* Owner);

  // Published components, in declaration order.
  TStringGrid* StringGrid1 = nullptr;
  TToolBar* ToolBar1 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TComboBox* ComboBox2 = nullptr;
  TToolButton* BoldButton = nullptr;
  TToolButton* ItalicButton = nullptr;
  TToolButton* UnderlineButton = nullptr;
  TImageList* ImageList3 = nullptr;
  TPanel* Panel5 = nullptr;
  TPanel* Panel2 = nullptr;
  TPanel* Panel1 = nullptr;
  TColorDialog* ColorDialog1 = nullptr;
  TPanel* Panel3 = nullptr;
  TEdit* Edit1 = nullptr;
  TToolButton* CopyCharButton = nullptr;
  TToolButton* ToolButton4 = nullptr;
  TAPropos* APropos1 = nullptr;
  TRichEdit* RichEdit1 = nullptr;
  TToolButton* CopyFontButton = nullptr;
  TPanel* Panel4 = nullptr;
  TPanel* Panel6 = nullptr;
  TPanel* Panel8 = nullptr;
  TPanel* Panel9 = nullptr;
  TPanel* Panel11 = nullptr;
  TToolButton* ToolButton1 = nullptr;
  TPanel* Panel12 = nullptr;
  TToolButton* ToolButton2 = nullptr;
  TToolButton* ToolButton3 = nullptr;
  TPanel* Panel7 = nullptr;

  // Published event handlers.
  void FormCreate(TObject* Sender);
  void FormResize(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void BoldButtonClick(TObject* Sender);
  void ItalicButtonClick(TObject* Sender);
  void UnderlineButtonClick(TObject* Sender);
  void Panel1Click(TObject* Sender);
  void Panel2Click(TObject* Sender);
  void ComboBox2Change(TObject* Sender);
  void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
  void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
  void Edit1Change(TObject* Sender);
  void StringGrid1GetCellAccessibleName(TObject* Sender, int ACol, int ARow, AnsiString& Name);
  void StringGrid1GetCellHint(TObject* Sender, int ACol, int ARow, AnsiString& Hint);
  void FormKeyDown(TObject* Sender, unsigned short& Key, TShiftState Shift);
  void ToolButton4Click(TObject* Sender);
  void CopyCharButtonClick(TObject* Sender);
  void CopyFontButtonClick(TObject* Sender);

  // Builds ComboBox2's size list for a family.
  void FillSizeList(const AnsiString& FamilyName);
};

extern TForm1* Form1;
