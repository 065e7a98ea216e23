object HelloDialog: THelloDialog
  BorderStyle = bsDialog
  Caption = 'Hello'
  ClientHeight = 150
  ClientWidth = 330
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  OnCreate = FormCreate
  object Greeting: TLabel
    Left = 16
    Top = 16
    Width = 298
    Height = 24
    Alignment = taCenter
    AutoSize = False
    Caption = 'Hello, world!'
    Font.Color = clNavy
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object EnglishButton: TWySpeedButton
    Left = 16
    Top = 56
    Width = 72
    Height = 25
    Alignment = taCenter
    Caption = '&English'
    ColorWhenDown = $00B59284
    Down = True
    GroupIndex = 1
    HotTrackColor = $00C9B2AD
    OnClick = LanguageClick
  end
  object GermanButton: TWySpeedButton
    Tag = 1
    Left = 92
    Top = 56
    Width = 72
    Height = 25
    Alignment = taCenter
    Caption = '&Deutsch'
    ColorWhenDown = $00B59284
    GroupIndex = 1
    HotTrackColor = $00C9B2AD
    OnClick = LanguageClick
  end
  object FrenchButton: TWySpeedButton
    Tag = 2
    Left = 168
    Top = 56
    Width = 72
    Height = 25
    Alignment = taCenter
    Caption = '&Fran'#231'ais'
    ColorWhenDown = $00B59284
    GroupIndex = 1
    HotTrackColor = $00C9B2AD
    OnClick = LanguageClick
  end
  object MoreButton: TWySpeedButton
    Left = 244
    Top = 56
    Width = 70
    Height = 25
    Caption = '&More'
    HotTrackColor = $00C9B2AD
    PopupMenu = MoreMenu
  end
  object OkButton: TWyButton
    Left = 134
    Top = 108
    Width = 88
    Height = 25
    Default = True
    Kind = bkOK
    TabOrder = 0
  end
  object CancelButton: TWyButton
    Left = 226
    Top = 108
    Width = 88
    Height = 25
    Cancel = True
    Kind = bkCancel
    TabOrder = 1
  end
  object MoreMenu: TPopupMenu
  end
end
