object About: TAbout
  Left = 245
  Top = 108
  BorderStyle = bsDialog
  Caption = 'A Propos'
  ClientHeight = 280
  ClientWidth = 410
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Image2: TImage
    Left = 0
    Top = 0
    Width = 411
    Height = 77
    AutoSize = True
    Picture = 'resources/images/banner.bmp'
  end
  object Image1: TImage
    Left = 16
    Top = 16
    Width = 32
    Height = 32
  end
  object Label2: TLabel
    Left = 80
    Top = 17
    Width = 326
    Height = 59
    AutoSize = False
    Caption = 'Nom du produit'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -48
    Font.Name = 'Haettenschweiler'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object Label3: TLabel
    Left = 80
    Top = 88
    Width = 326
    Height = 16
    AutoSize = False
    Caption = 'Description'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object Label1: TLabel
    Left = 80
    Top = 1
    Width = 326
    Height = 24
    AutoSize = False
    Caption = 'Organisation'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'Trebuchet MS'
    Font.Style = [fsBold]
    ParentFont = False
    Transparent = True
  end
  object Label4: TLabel
    Left = 80
    Top = 104
    Width = 326
    Height = 16
    AutoSize = False
    Caption = 'Version x.x (Build x.xx)'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object Bevel1: TBevel
    Left = 80
    Top = 223
    Width = 326
    Height = 3
    Shape = bsBox
    Style = bsLowered
  end
  object Label5: TLabel
    Left = 80
    Top = 120
    Width = 326
    Height = 15
    AutoSize = False
    Caption = 'Copyright '#169' Quervane'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object Label6: TLabel
    Left = 80
    Top = 136
    Width = 326
    Height = 15
    AutoSize = False
    Caption = 'Commentaire'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object Label8: TLabel
    Left = 80
    Top = 152
    Width = 326
    Height = 15
    AutoSize = False
    Caption = 'Nom d''origine du fichier'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object Label9: TLabel
    Left = 80
    Top = 168
    Width = 326
    Height = 15
    AutoSize = False
    Caption = 'LegalTrademarks'
    Font.Charset = ANSI_CHARSET
    Font.Color = clWindowText
    Font.Height = -12
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
  end
  object URLLink1: TURLLink
    Left = 100
    Top = 230
    Width = 68
    Height = 15
    Cursor = crHandPoint
    Caption = 'Nom interne'
    Font.Charset = ANSI_CHARSET
    Font.Color = clBlue
    Font.Height = -12
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    Transparent = True
    OnClick = URLLink1Click
    FocusFont.Charset = ANSI_CHARSET
    FocusFont.Color = clBlue
    FocusFont.Height = -12
    FocusFont.Name = 'Arial'
    FocusFont.Style = [fsUnderline]
  end
  object Label7: TLabel
    Left = 80
    Top = 190
    Width = 326
    Height = 15
    AutoSize = False
    Caption = 'Filename'
    Transparent = True
  end
  object Label10: TLabel
    Left = 80
    Top = 205
    Width = 326
    Height = 15
    AutoSize = False
    Caption = 'FileDatetime'
    Transparent = True
  end
  object Image3: TImage
    Left = 80
    Top = 230
    Width = 16
    Height = 16
    Picture = 'resources/images/link.bmp'
    Transparent = True
  end
  object Button1: TButton
    Left = 330
    Top = 250
    Width = 75
    Height = 25
    Caption = 'Ok'
    Default = True
    Cancel = True
    TabOrder = 0
    OnClick = Button1Click
  end
end
