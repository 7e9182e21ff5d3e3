object Form1: TForm1
  Left = 192
  Top = 107
  BorderStyle = bsSizeable
  Caption = 'Glyphane'
  ClientHeight = 266
  ClientWidth = 516
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Icon = 'resources/images/Glyphane.ico'
  Position = poScreenCenter
  KeyPreview = True
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  OnResize = FormResize
  PixelsPerInch = 96
  TextHeight = 13
  object StringGrid1: TStringGrid
    Left = 0
    Top = 22
    Width = 516
    Height = 244
    Align = alClient
    ColCount = 16
    DefaultColWidth = 24
    DefaultRowHeight = 24
    FixedCols = 0
    RowCount = 16
    FixedRows = 0
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    Options = [goFixedVertLine, goFixedHorzLine, goDrawFocusSelected, goAlwaysShowEditor]
    ParentFont = False
    TabOrder = 0
    AccessibleName = 'Characters'
    OnDrawCell = StringGrid1DrawCell
    OnSelectCell = StringGrid1SelectCell
    OnGetCellAccessibleName = StringGrid1GetCellAccessibleName
    OnGetCellHint = StringGrid1GetCellHint
  end
  object ToolBar1: TToolBar
    Left = 0
    Top = 0
    Width = 516
    Height = 22
    Align = alTop
    AutoSize = True
    ButtonHeight = 22
    ButtonWidth = 23
    EdgeBorders = []
    Flat = True
    Images = ImageList3
    ShowCaptions = False
    TabOrder = 1
    AccessibleName = 'Font and character'
    object ComboBox1: TComboBox
      Left = 0
      Top = 0
      Width = 152
      Height = 21
      Style = csDropDownList
      ItemHeight = 13
      TabOrder = 0
      AccessibleName = 'Font family'
      OnChange = ComboBox1Change
    end
    object Panel4: TPanel
      Left = 152
      Top = 0
      Width = 5
      Height = 22
      BevelOuter = bvNone
      TabOrder = 2
    end
    object ComboBox2: TComboBox
      Left = 157
      Top = 0
      Width = 71
      Height = 21
      ItemHeight = 13
      TabOrder = 1
      Text = 'ComboBox2'
      AccessibleName = 'Font size'
      OnChange = ComboBox2Change
    end
    object Panel6: TPanel
      Left = 228
      Top = 0
      Width = 5
      Height = 22
      BevelOuter = bvNone
      TabOrder = 3
    end
    object BoldButton: TToolButton
      Left = 233
      Top = 0
      AllowAllUp = True
      Hint = 'Bold (Ctrl+B)'
      ImageIndex = 0
      Style = tbsCheck
      ParentShowHint = False
      ShowHint = True
      AccessibleName = 'Bold'
      OnClick = BoldButtonClick
    end
    object ItalicButton: TToolButton
      Left = 256
      Top = 0
      AllowAllUp = True
      Hint = 'Italic (Ctrl+I)'
      ImageIndex = 1
      Style = tbsCheck
      ParentShowHint = False
      ShowHint = True
      AccessibleName = 'Italic'
      OnClick = ItalicButtonClick
    end
    object UnderlineButton: TToolButton
      Left = 279
      Top = 0
      AllowAllUp = True
      Hint = 'Underline (Ctrl+U)'
      ImageIndex = 2
      Style = tbsCheck
      ParentShowHint = False
      ShowHint = True
      AccessibleName = 'Underline'
      OnClick = UnderlineButtonClick
    end
    object Panel8: TPanel
      Left = 302
      Top = 0
      Width = 5
      Height = 22
      BevelOuter = bvNone
      TabOrder = 5
    end
    object Panel5: TPanel
      Left = 307
      Top = 0
      Width = 27
      Height = 22
      BevelOuter = bvNone
      TabOrder = 6
      AccessibleName = 'Colours'
      object Panel2: TPanel
        Left = 10
        Top = 5
        Width = 16
        Height = 16
        BevelOuter = bvNone
        BorderStyle = bsSingle
        Color = clWhite
        Ctl3D = False
        Hint = 'Background colour (Ctrl+Shift+T)'
        ParentShowHint = False
        ShowHint = True
        TabOrder = 0
        AccessibleName = 'Background colour'
        OnClick = Panel2Click
      end
      object Panel1: TPanel
        Left = 0
        Top = 0
        Width = 16
        Height = 16
        BevelOuter = bvNone
        BorderStyle = bsSingle
        Color = clBlack
        Ctl3D = False
        Hint = 'Text colour (Ctrl+T)'
        ParentShowHint = False
        ShowHint = True
        TabOrder = 1
        AccessibleName = 'Text colour'
        OnClick = Panel1Click
      end
    end
    object Panel9: TPanel
      Left = 334
      Top = 0
      Width = 5
      Height = 22
      BevelOuter = bvNone
      TabOrder = 7
    end
    object ToolButton1: TToolButton
      Left = 339
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object Panel12: TPanel
      Left = 347
      Top = 0
      Width = 5
      Height = 22
      BevelOuter = bvNone
      TabOrder = 8
    end
    object Edit1: TEdit
      Left = 352
      Top = 0
      Width = 17
      Height = 22
      MaxLength = 1
      TabOrder = 4
      AccessibleName = 'Character'
      OnChange = Edit1Change
    end
    object Panel3: TPanel
      Left = 369
      Top = 0
      Width = 47
      Height = 22
      BevelOuter = bvNone
      BorderStyle = bsSingle
      Caption = 'Panel3'
      TabOrder = 9
    end
    object Panel7: TPanel
      Left = 416
      Top = 0
      Width = 5
      Height = 22
      BevelOuter = bvNone
      TabOrder = 10
    end
    object CopyCharButton: TToolButton
      Left = 421
      Top = 0
      Hint = 'Copy Char (Ctrl+C)'
      ImageIndex = 3
      ParentShowHint = False
      ShowHint = True
      AccessibleName = 'Copy Char'
      OnClick = CopyCharButtonClick
    end
    object ToolButton2: TToolButton
      Left = 444
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object CopyFontButton: TToolButton
      Left = 452
      Top = 0
      Hint = 'Copy Font (Ctrl+Shift+C)'
      ImageIndex = 5
      ParentShowHint = False
      ShowHint = True
      AccessibleName = 'Copy Font'
      OnClick = CopyFontButtonClick
    end
    object ToolButton3: TToolButton
      Left = 475
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object Panel11: TPanel
      Left = 483
      Top = 0
      Width = 5
      Height = 22
      BevelOuter = bvNone
      TabOrder = 11
    end
    object ToolButton4: TToolButton
      Left = 488
      Top = 0
      Hint = 'About (F1)'
      ImageIndex = 4
      ParentShowHint = False
      ShowHint = True
      AccessibleName = 'About'
      OnClick = ToolButton4Click
    end
  end
  object RichEdit1: TRichEdit
    Left = 60
    Top = 45
    Width = 185
    Height = 89
    Lines.Strings = (
      'RichEdit1')
    TabOrder = 2
    Visible = False
  end
  object ImageList3: TImageList
    Images = (
      'resources/images/toolbar-0-bold.ico'
      'resources/images/toolbar-1-italic.ico'
      'resources/images/toolbar-2-underline.ico'
      'resources/images/toolbar-3-copychar.ico'
      'resources/images/toolbar-4-about.ico'
      'resources/images/toolbar-5-copyfont.ico')
  end
  object ColorDialog1: TColorDialog
    Ctl3D = True
  end
  object APropos1: TAPropos
  end
end
