object PrintSettings: TPrintSettings
  ActiveControl = Duplex
  BorderStyle = bsDialog
  Caption = 'Print settings'
  ClientHeight = 312
  ClientWidth = 360
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Pages: TPageControl
    Left = 8
    Top = 8
    Width = 344
    Height = 244
    ActivePage = GeneralSheet
    TabOrder = 0
    object GeneralSheet: TTabSheet
      Caption = 'Ge&neral'
      object PrinterLabel: TLabel
        Left = 8
        Top = 8
        Width = 38
        Height = 13
        Caption = 'Printer:'
        FocusControl = PrinterList
      end
      object PrinterList: TListBox
        Left = 8
        Top = 26
        Width = 160
        Height = 58
        ItemHeight = 13
        Items.Strings = (
          'Office laser'
          'Colour inkjet'
          'Save as picture')
        TabOrder = 1
        OnClick = PrinterClick
      end
      object CopiesLabel: TLabel
        Left = 8
        Top = 96
        Width = 36
        Height = 13
        Caption = 'Cop&ies:'
        FocusControl = CopiesEdit
      end
      object CopiesEdit: TEdit
        Left = 56
        Top = 92
        Width = 40
        Height = 21
        TabOrder = 2
        Text = '1'
      end
      object Orientation: TRadioGroup
        Left = 176
        Top = 6
        Width = 152
        Height = 78
        Caption = 'Orientation'
        ItemIndex = 0
        Items.Strings = (
          '&Portrait'
          '&Landscape')
        TabOrder = 3
      end
      object Options: TGroupBox
        Left = 8
        Top = 120
        Width = 320
        Height = 92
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
          Left = 168
          Top = 20
          Width = 144
          Height = 17
          Caption = 'All pa&ges'
          Checked = True
          TabOrder = 3
          TabStop = True
          OnClick = PagesClick
        end
        object CurrentPage: TRadioButton
          Left = 168
          Top = 44
          Width = 144
          Height = 17
          Caption = 'C&urrent page'
          TabOrder = 4
          OnClick = PagesClick
        end
        object Selection: TRadioButton
          Left = 168
          Top = 68
          Width = 144
          Height = 17
          Caption = '&Selection'
          TabOrder = 5
          OnClick = PagesClick
        end
      end
    end
    object MarginsSheet: TTabSheet
      Caption = '&Margins'
      object MarginLabel: TLabel
        Left = 8
        Top = 12
        Width = 90
        Height = 13
        Caption = 'Ma&rgin (mm):'
        FocusControl = MarginEdit
      end
      object MarginEdit: TSpinEdit
        Left = 104
        Top = 8
        Width = 56
        Height = 22
        MaxValue = 50
        MinValue = 0
        TabOrder = 0
        Value = 10
      end
    end
  end
  object HelpButton: TBitBtn
    Left = 8
    Top = 260
    Width = 80
    Height = 25
    Kind = bkHelp
    TabOrder = 1
  end
  object OkButton: TWyButton
    Left = 188
    Top = 260
    Width = 80
    Height = 25
    Caption = 'OK'
    Default = True
    Glyph.Resource = 'WYOK'
    ModalResult = 1
    NumGlyphs = 2
    TabOrder = 2
  end
  object CancelButton: TWyButton
    Left = 272
    Top = 260
    Width = 80
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    Glyph.Resource = 'WYCANCEL'
    ModalResult = 2
    NumGlyphs = 2
    TabOrder = 3
  end
  object StatusBar: TStatusBar
    Left = 0
    Top = 293
    Width = 360
    Height = 19
    SimplePanel = True
    SimpleText = 'Choose a printer'
  end
  object PrintFileDialog: TSaveDialog
    DefaultExt = 'prn'
    Filter = 'Printer files (*.prn)|*.prn|All files|*.*'
    Options = [ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofPathMustExist, ofEnableSizing]
    Title = 'Print to file'
    Left = 288
    Top = 8
  end
  object MainMenu: TMainMenu
    Left = 320
    Top = 8
    object FileMenu: TMenuItem
      Caption = '&File'
      object PrintItem: TMenuItem
        Caption = '&Print'
        ShortCut = 16464
        OnClick = PrintClick
      end
      object PrintToFileItem: TMenuItem
        Caption = 'Print to &File...'
        OnClick = PrintToFileClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object CloseItem: TMenuItem
        Caption = '&Close'
        OnClick = CloseClick
      end
    end
    object ViewMenu: TMenuItem
      Caption = '&View'
      object GeneralItem: TMenuItem
        Caption = 'Ge&neral'
        ShortCut = 16433
        OnClick = ShowGeneralClick
      end
      object MarginsItem: TMenuItem
        Caption = '&Margins'
        ShortCut = 16434
        OnClick = ShowMarginsClick
      end
    end
  end
end
