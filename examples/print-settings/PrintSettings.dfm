object PrintSettings: TPrintSettings
  BorderStyle = bsDialog
  Caption = 'Print settings'
  ClientHeight = 270
  ClientWidth = 360
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object PrinterLabel: TLabel
    Left = 12
    Top = 10
    Width = 38
    Height = 13
    Caption = 'Printer:'
    FocusControl = PrinterList
  end
  object PrinterList: TListBox
    Left = 12
    Top = 28
    Width = 160
    Height = 58
    ItemHeight = 13
    Items.Strings = (
      'Office laser'
      'Colour inkjet'
      'Save as picture')
    TabOrder = 1
  end
  object CopiesLabel: TLabel
    Left = 12
    Top = 100
    Width = 36
    Height = 13
    Caption = 'Cop&ies:'
    FocusControl = CopiesEdit
  end
  object CopiesEdit: TEdit
    Left = 60
    Top = 96
    Width = 40
    Height = 21
    TabOrder = 2
    Text = '1'
  end
  object Orientation: TRadioGroup
    Left = 184
    Top = 8
    Width = 164
    Height = 78
    Caption = 'Orientation'
    ItemIndex = 0
    Items.Strings = (
      '&Portrait'
      '&Landscape')
    TabOrder = 3
  end
  object Options: TGroupBox
    Left = 12
    Top = 124
    Width = 336
    Height = 96
    Caption = 'Options'
    TabOrder = 0
    object Duplex: TCheckBox
      Left = 12
      Top = 20
      Width = 150
      Height = 17
      Caption = '&Duplex'
      TabOrder = 0
    end
    object Collate: TCheckBox
      Left = 12
      Top = 44
      Width = 150
      Height = 17
      Caption = 'C&ollate copies'
      Checked = True
      State = cbChecked
      TabOrder = 1
    end
    object Colour: TCheckBox
      Left = 12
      Top = 68
      Width = 150
      Height = 17
      AllowGrayed = True
      Caption = 'Print in &colour'
      State = cbGrayed
      TabOrder = 2
    end
    object AllPages: TRadioButton
      Left = 176
      Top = 20
      Width = 150
      Height = 17
      Caption = 'All pa&ges'
      Checked = True
      TabOrder = 3
      TabStop = True
      OnClick = PagesClick
    end
    object CurrentPage: TRadioButton
      Left = 176
      Top = 44
      Width = 150
      Height = 17
      Caption = 'C&urrent page'
      TabOrder = 4
      OnClick = PagesClick
    end
    object Selection: TRadioButton
      Left = 176
      Top = 68
      Width = 150
      Height = 17
      Caption = '&Selection'
      TabOrder = 5
      OnClick = PagesClick
    end
  end
  object HelpButton: TBitBtn
    Left = 12
    Top = 234
    Width = 80
    Height = 25
    Kind = bkHelp
    TabOrder = 4
  end
  object OkButton: TWyButton
    Left = 184
    Top = 234
    Width = 80
    Height = 25
    Caption = 'OK'
    Default = True
    Glyph.Resource = 'WYOK'
    ModalResult = 1
    NumGlyphs = 2
    TabOrder = 5
  end
  object CancelButton: TWyButton
    Left = 268
    Top = 234
    Width = 80
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    Glyph.Resource = 'WYCANCEL'
    ModalResult = 2
    NumGlyphs = 2
    TabOrder = 6
  end
end
