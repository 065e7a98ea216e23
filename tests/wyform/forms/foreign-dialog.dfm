object OptionsDialog: TOptionsDialog
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Drucken – Einstellungen'
  ClientHeight = 237
  ClientWidth = 360
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object NameLabel: TLabel
    Left = 12
    Top = 16
    Width = 31
    Height = 13
    Caption = '&Name:'
    FocusControl = NameEdit
  end
  object NameEdit: TEdit
    Left = 80
    Top = 12
    Width = 265
    Height = 21
    TabOrder = 0
    Text = 'Grüße'
  end
  object PrinterLabel: TLabel
    Left = 12
    Top = 44
    Width = 40
    Height = 13
    Caption = '&Drucker:'
  end
  object PrinterCombo: TComboBox
    Left = 80
    Top = 40
    Width = 265
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    TabOrder = 1
    Items.Strings = (
      'Laser'
      'Tinte')
  end
  object OptionsGroup: TGroupBox
    Left = 12
    Top = 72
    Width = 333
    Height = 101
    Caption = ' Optionen '
    TabOrder = 2
    DesignSize = (
      333
      101)
    object DuplexCheck: TCheckBox
      Left = 12
      Top = 20
      Width = 150
      Height = 17
      Caption = '&Beidseitig'
      Checked = True
      State = cbChecked
      TabOrder = 0
    end
    object ColourCheck: TCheckBox
      Left = 12
      Top = 44
      Width = 150
      Height = 17
      Caption = '&Farbig'
      TabOrder = 1
    end
    object CopiesLabel: TLabel
      Left = 12
      Top = 74
      Width = 36
      Height = 13
      Caption = '&Kopien:'
    end
    object CopiesEdit: TSpinEdit
      Left = 68
      Top = 70
      Width = 57
      Height = 22
      MaxValue = 99
      MinValue = 1
      TabOrder = 2
      Value = 1
    end
    object Quality: TRadioGroup
      Left = 172
      Top = 14
      Width = 149
      Height = 77
      Caption = ' Qualität '
      TabOrder = 3
      object Draft: TRadioButton
        Left = 10
        Top = 22
        Width = 120
        Height = 17
        Caption = 'Entwurf'
      end
      object Fine: TRadioButton
        Left = 10
        Top = 46
        Width = 120
        Height = 17
        Caption = 'Fein'
        Checked = True
      end
    end
  end
  object OkButton: TWyButton
    Left = 188
    Top = 188
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 3
    OnClick = OkButtonClick
  end
  object CancelButton: TButton
    Left = 270
    Top = 188
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Abbrechen'
    ModalResult = 2
    TabOrder = 4
  end
  object Bar: TStatusBar
    Left = 0
    Top = 218
    Width = 360
    Height = 19
    Panels = <
      item
        Width = 50
      end>
  end
  object Images: TImageList
    Left = 16
    Top = 188
  end
end
