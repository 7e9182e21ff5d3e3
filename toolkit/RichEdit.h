#pragma once
// A rich-text buffer: text whose characters each carry a character format, a selection,
// and a copy command that puts the selection on the clipboard in rich and plain formats.

#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/RichTextFormats.h"

class TRichEdit;

// The character format of the editor's selection; each setter changes only its own part
// of the format of every selected character.
class TTextAttributes {
 public:
  explicit TTextAttributes(TRichEdit& edit) : FEdit(edit) {}

  AnsiString Name() const;
  void SetName(const AnsiString& name);
  int Size() const;
  void SetSize(int size);
  TFontStyles Style() const;
  void SetStyle(TFontStyles style);
  // clWindowText stands for the automatic text colour; any other colour is taken at its RGB
  // value.
  TColor Color() const;
  void SetColor(TColor color);

 private:
  TRichEdit& FEdit;
};

class TRichEdit : public TWinControl {
 public:
  static const char* StaticClassName() { return "TRichEdit"; }
  explicit TRichEdit(TComponent* AOwner);
  ~TRichEdit() override;

  // Replaces the whole content; every character takes the control's font.
  const AnsiString& Text() const { return FText; }
  void SetText(const AnsiString& text);

  // The selection: SelStart puts an empty selection there; SelLength extends it from its
  // start, cut short at the end of the text.
  int SelStart() const { return FSelStart; }
  void SetSelStart(int start);
  int SelLength() const { return FSelLength; }
  void SetSelLength(int length);
  TTextAttributes* SelAttributes() { return &FSelAttributes; }

  // Puts the selection on the clipboard as RTF, HTML and plain text in one content, naming
  // the face by the family it is drawn in (CopiedFace); an empty selection leaves the
  // clipboard as it is.
  void CopyToClipboard();

  // The format of the character at `index`.
  const TRichCharFormat& CharFormat(int index) const;

  // The text as lines; changing them replaces the text.
  TStrings* Lines();

  TPersistent* PublishedObject(const AnsiString& name) override;

 private:
  friend class TTextAttributes;
  class TLines;
  TRichCharFormat DefaultFormat();
  // The format that new text and an empty selection report.
  const TRichCharFormat& SelectionFormat() const;
  template <class Change>
  void ChangeSelection(Change&& change);

  AnsiString FText;
  std::vector<TRichCharFormat> FFormats;
  TRichCharFormat FInsertFormat;
  int FSelStart = 0;
  int FSelLength = 0;
  TTextAttributes FSelAttributes{*this};
  std::unique_ptr<TLines> FLines;
};
