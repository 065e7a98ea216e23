object SettingsForm: TForm
  Left = 192
  Top = 114
  ActiveControl = NameEdit
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Settings'
  ClientHeight = 130
  ClientWidth = 320
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  KeyPreview = True
  OldCreateOrder = False
  Position = poScreenCenter
  DesignSize = (
    320
    130)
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
    Width = 228
    Height = 21
    Anchors = [akLeft, akTop, akRight]
    TabOrder = 0
    Text = 'Office printer'
    ExplicitWidth = 220
  end
  object DuplexCheck: TCheckBox
    Left = 80
    Top = 44
    Width = 150
    Height = 17
    Caption = 'Print on &both sides'
    Checked = True
    State = cbChecked
    TabOrder = 1
  end
  object OkButton: TButton
    Left = 152
    Top = 96
    Width = 75
    Height = 25
    Anchors = [akRight, akBottom]
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 2
  end
  object CancelButton: TButton
    Left = 233
    Top = 96
    Width = 75
    Height = 25
    Anchors = [akRight, akBottom]
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 3
  end
end
