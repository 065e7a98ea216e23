object SettingsForm: TForm
  Left = 306
  Height = 130
  Top = 147
  Width = 320
  ActiveControl = NameEdit
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Settings'
  ClientHeight = 130
  ClientWidth = 320
  Constraints.MinWidth = 300
  Position = poScreenCenter
  LCLVersion = '2.2.0.4'
  object NameLabel: TLabel
    Left = 12
    Height = 15
    Top = 16
    Width = 36
    Caption = '&Name:'
    FocusControl = NameEdit
    ParentColor = False
  end
  object NameEdit: TEdit
    Left = 80
    Height = 23
    Top = 12
    Width = 228
    Anchors = [akTop, akLeft, akRight]
    TabOrder = 0
    Text = 'Office printer'
  end
  object DuplexCheck: TCheckBox
    Left = 80
    Height = 19
    Top = 44
    Width = 126
    Caption = 'Print on &both sides'
    Checked = True
    State = cbChecked
    TabOrder = 1
  end
  object OkButton: TButton
    Left = 152
    Height = 25
    Top = 96
    Width = 75
    Anchors = [akRight, akBottom]
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 2
  end
  object CancelButton: TButton
    Left = 233
    Height = 25
    Top = 96
    Width = 75
    Anchors = [akRight, akBottom]
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 3
  end
end
