object Form2: TForm2
  BorderStyle = bsDialog
  Caption = 'Form2'
  ClientHeight = 423
  ClientWidth = 632
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 120
    Height = 423
    Align = alLeft
    BevelOuter = bvNone
    BorderStyle = bsSingle
    Color = $00DED3D6
    TabOrder = 0
    object WySpeedButton1: TWySpeedButton
      Left = 0
      Top = 0
      Width = 116
      Height = 23
      Align = alTop
      Caption = 'WySpeedButton'
      Color = $00E3E3E3
      ParentColor = False
    end
    object WySpeedButton2: TWySpeedButton
      Left = 0
      Top = 23
      Width = 116
      Height = 23
      Align = alTop
      Caption = 'Why I made it'
      ColorWhenDown = $00B59284
      Down = True
      Flat = True
      GroupIndex = 1
      HotTrackColor = $00C9B2AD
      LightColor = clBlack
      Style = bsEncarta
      OnClick = BtnClick
    end
    object WySpeedButton3: TWySpeedButton
      Tag = 1
      Left = 0
      Top = 46
      Width = 116
      Height = 23
      Align = alTop
      Caption = 'Standard features'
      ColorWhenDown = $00B59284
      Flat = True
      GroupIndex = 1
      HotTrackColor = $00C9B2AD
      LightColor = clBlack
      Style = bsEncarta
      OnClick = BtnClick
    end
    object WySpeedButton4: TWySpeedButton
      Tag = 2
      Left = 0
      Top = 69
      Width = 116
      Height = 23
      Align = alTop
      Caption = 'Color games...'
      ColorWhenDown = $00B59284
      Flat = True
      GroupIndex = 1
      HotTrackColor = $00C9B2AD
      LightColor = clBlack
      Style = bsEncarta
      OnClick = BtnClick
    end
    object WySpeedButton5: TWySpeedButton
      Left = 0
      Top = 92
      Width = 116
      Height = 23
      Align = alTop
      Caption = 'WyButton'
      Color = $00E3E3E3
      ParentColor = False
    end
    object WySpeedButton6: TWySpeedButton
      Tag = 3
      Left = 0
      Top = 115
      Width = 116
      Height = 23
      Align = alTop
      Caption = 'Introduction'
      ColorWhenDown = $00B59284
      Flat = True
      GroupIndex = 1
      HotTrackColor = $00C9B2AD
      LightColor = clBlack
      Style = bsEncarta
      OnClick = BtnClick
    end
  end
  object Panel2: TPanel
    Left = 120
    Top = 0
    Width = 512
    Height = 423
    Align = alClient
    BevelOuter = bvNone
    Color = $00E3E3E3
    TabOrder = 1
    object Panel3: TPanel
      Left = 0
      Top = 0
      Width = 512
      Height = 30
      Align = alTop
      Alignment = taLeftJustify
      BevelOuter = bvNone
      Caption = '  WySpeedButton - Why I made it'
      Color = $00DED3D6
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clBlack
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 0
    end
    object Notebook1: TNotebook
      Left = 0
      Top = 30
      Width = 512
      Height = 393
      Align = alClient
      Color = $00E3E3E3
      ParentColor = False
      TabOrder = 1
      object TPage
        Left = 0
        Top = 0
        Caption = 'Whymade'
        object Panel4: TPanel
          Left = 272
          Top = 0
          Width = 120
          Height = 393
          Align = alRight
          BevelOuter = bvNone
          BorderWidth = 6
          ParentColor = True
          TabOrder = 0
          object Panel5: TPanel
            Left = 6
            Top = 6
            Width = 108
            Height = 381
            Align = alClient
            BevelOuter = bvNone
            BorderStyle = bsSingle
            Color = clGray
            TabOrder = 0
            object WySpeedButton7: TWySpeedButton
              Left = 0
              Top = 0
              Width = 104
              Height = 24
              Align = alTop
              Alignment = taCenter
              Caption = 'TSpeedButton'
              Color = $00E3E3E3
              ParentColor = False
            end
            object SpeedButton1: TSpeedButton
              Left = 0
              Top = 24
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 1'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
            object SpeedButton2: TSpeedButton
              Left = 0
              Top = 48
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 2'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
            object SpeedButton3: TSpeedButton
              Left = 0
              Top = 72
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 3'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
            object SpeedButton4: TSpeedButton
              Left = 0
              Top = 96
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 4'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
            object SpeedButton5: TSpeedButton
              Left = 0
              Top = 120
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 5'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
            object SpeedButton6: TSpeedButton
              Left = 0
              Top = 144
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 6'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
            object SpeedButton7: TSpeedButton
              Left = 0
              Top = 168
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 7'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
            object SpeedButton8: TSpeedButton
              Left = 0
              Top = 192
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 8'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
            object SpeedButton9: TSpeedButton
              Left = 0
              Top = 216
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 9'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
            object SpeedButton10: TSpeedButton
              Left = 0
              Top = 240
              Width = 104
              Height = 24
              GroupIndex = 2
              Caption = 'Button 10'
              Flat = True
              Glyph.Resource = 'ARROW'
            end
          end
        end
        object Panel6: TPanel
          Left = 392
          Top = 0
          Width = 120
          Height = 393
          Align = alRight
          BevelOuter = bvNone
          BorderWidth = 6
          ParentColor = True
          TabOrder = 1
          object Panel7: TPanel
            Left = 6
            Top = 6
            Width = 108
            Height = 381
            Align = alClient
            BevelOuter = bvNone
            BorderStyle = bsSingle
            Color = clGray
            TabOrder = 0
            object WySpeedButton8: TWySpeedButton
              Left = 0
              Top = 0
              Width = 104
              Height = 24
              Align = alTop
              Alignment = taCenter
              Caption = 'WySpeedButton'
              Color = $00E3E3E3
              ParentColor = False
            end
            object WySpeedButton9: TWySpeedButton
              Left = 0
              Top = 120
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 5'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
            object WySpeedButton10: TWySpeedButton
              Left = 0
              Top = 96
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 4'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
            object WySpeedButton11: TWySpeedButton
              Left = 0
              Top = 72
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 3'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
            object WySpeedButton12: TWySpeedButton
              Left = 0
              Top = 48
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 2'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
            object WySpeedButton13: TWySpeedButton
              Left = 0
              Top = 24
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 1'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
            object WySpeedButton24: TWySpeedButton
              Left = 0
              Top = 144
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 6'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
            object WySpeedButton25: TWySpeedButton
              Left = 0
              Top = 168
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 7'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
            object WySpeedButton26: TWySpeedButton
              Left = 0
              Top = 192
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 8'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
            object WySpeedButton27: TWySpeedButton
              Left = 0
              Top = 216
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 9'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
            object WySpeedButton28: TWySpeedButton
              Left = 0
              Top = 240
              Width = 104
              Height = 24
              Align = alTop
              Caption = 'Button 10'
              Color = clGray
              Flat = True
              Glyph.Resource = 'ARROW'
              GroupIndex = 1
              HotTrackColor = $00A1A1A1
              NumGlyphs = 1
              ParentColor = False
            end
          end
        end
        object Panel8: TPanel
          Left = 0
          Top = 0
          Width = 272
          Height = 393
          Align = alClient
          BevelOuter = bvNone
          BorderWidth = 6
          ParentColor = True
          TabOrder = 2
          object Memo1: TMemo
            Left = 6
            Top = 6
            Width = 260
            Height = 381
            Align = alClient
            BorderStyle = bsNone
            Lines.Strings = (
              'Why did I write my own speed button?'
              ''
              'I wanted a navigation column with a'
              'flat, coloured look. The stock speed'
              'button, shown in the column beside'
              'this text, falls short of it:'
              ''
              '- it allows no colours for its borders,'
              '- once it is down and the mouse leaves'
              '  it, it shows the wrong colours,'
              '- it cannot align its caption,'
              '- and there is no way to give it the'
              '  Encarta face.'
              ''
              'So I did not derive from the stock'
              'button but wrote TWySpeedButton from'
              'scratch, on the plain graphic-control'
              'base. The column at the right edge'
              'shows the result, set up just like'
              'the stock buttons next to it.'
              ''
              'TWyButton followed later: a push button'
              'with the same look that takes the focus,'
              'to replace the stock push buttons.')
            ParentColor = True
            ReadOnly = True
            TabOrder = 0
          end
        end
      end
      object TPage
        Left = 0
        Top = 0
        Caption = 'Stanfeat'
        object GroupBox1: TGroupBox
          Left = 20
          Top = 128
          Width = 129
          Height = 120
          Caption = 'Alignment'
          TabOrder = 0
          object WySpeedButton14: TWySpeedButton
            Left = 13
            Top = 24
            Width = 100
            Height = 23
            Caption = 'Left justified'
          end
          object WySpeedButton15: TWySpeedButton
            Left = 13
            Top = 52
            Width = 100
            Height = 23
            Alignment = taRightJustify
            Caption = 'Right justified'
          end
          object WySpeedButton16: TWySpeedButton
            Left = 13
            Top = 80
            Width = 100
            Height = 23
            Alignment = taCenter
            Caption = 'Centered'
          end
        end
        object GroupBox2: TGroupBox
          Left = 171
          Top = 128
          Width = 129
          Height = 120
          Caption = 'Style'
          TabOrder = 1
          object WySpeedButton17: TWySpeedButton
            Left = 13
            Top = 24
            Width = 100
            Height = 23
            Alignment = taCenter
            Caption = 'Normal'
          end
          object WySpeedButton18: TWySpeedButton
            Left = 13
            Top = 52
            Width = 100
            Height = 23
            Alignment = taCenter
            Caption = 'Encarta'
            LightColor = clBlack
            Style = bsEncarta
          end
          object WySpeedButton19: TWySpeedButton
            Left = 13
            Top = 80
            Width = 100
            Height = 23
            Alignment = taCenter
            Caption = 'Modern'
            Style = bsModern
          end
        end
        object GroupBox4: TGroupBox
          Left = 320
          Top = 20
          Width = 129
          Height = 93
          Caption = 'Flat'
          TabOrder = 2
          object WySpeedButton22: TWySpeedButton
            Left = 13
            Top = 24
            Width = 100
            Height = 23
            Alignment = taCenter
            Caption = 'Yes'
            Flat = True
          end
          object WySpeedButton23: TWySpeedButton
            Left = 13
            Top = 52
            Width = 100
            Height = 23
            Alignment = taCenter
            Caption = 'No'
          end
        end
        object GroupBox5: TGroupBox
          Left = 20
          Top = 20
          Width = 280
          Height = 93
          Caption = 'Glyph and layout...'
          TabOrder = 3
          object WySpeedButton37: TWySpeedButton
            Left = 197
            Top = 20
            Width = 60
            Height = 60
            Alignment = taCenter
            Caption = 'Bottom'
            Glyph.Resource = 'PRINTER'
            Layout = blGlyphBottom
            NumGlyphs = 2
          end
          object WySpeedButton38: TWySpeedButton
            Left = 134
            Top = 20
            Width = 60
            Height = 60
            Alignment = taCenter
            Caption = 'Top'
            Glyph.Resource = 'PRINTER'
            Layout = blGlyphTop
            NumGlyphs = 2
          end
          object WySpeedButton36: TWySpeedButton
            Left = 71
            Top = 20
            Width = 60
            Height = 60
            Alignment = taCenter
            Caption = 'Right'
            Glyph.Resource = 'PRINTER'
            Layout = blGlyphRight
            NumGlyphs = 2
          end
          object WySpeedButton35: TWySpeedButton
            Left = 8
            Top = 20
            Width = 60
            Height = 60
            Alignment = taCenter
            Caption = 'Left'
            Glyph.Resource = 'PRINTER'
            NumGlyphs = 2
          end
        end
        object GroupBox6: TGroupBox
          Left = 320
          Top = 128
          Width = 129
          Height = 93
          Caption = 'Transparency'
          TabOrder = 4
          object Image2: TImage
            Left = 2
            Top = 15
            Width = 125
            Height = 76
            Align = alClient
            Picture.Resource = 'SKY'
            Stretch = True
          end
          object WySpeedButton29: TWySpeedButton
            Left = 13
            Top = 24
            Width = 100
            Height = 23
            Alignment = taCenter
            Caption = 'Yes'
            Transparent = True
          end
          object WySpeedButton30: TWySpeedButton
            Left = 13
            Top = 52
            Width = 100
            Height = 23
            Alignment = taCenter
            Caption = 'No'
          end
        end
        object Memo2: TMemo
          Left = 340
          Top = 284
          Width = 137
          Height = 81
          BorderStyle = bsNone
          Lines.Strings = (
            'Any ideas or wishes for'
            'what else this page'
            'should show? Write to:'
            'wybuttons@example.org')
          ParentColor = True
          ReadOnly = True
          TabOrder = 5
        end
        object GroupBox7: TGroupBox
          Left = 20
          Top = 256
          Width = 280
          Height = 93
          Caption = 'Glyphs...'
          TabOrder = 6
          object WySpeedButton31: TWySpeedButton
            Left = 8
            Top = 20
            Width = 60
            Height = 60
            Alignment = taCenter
            Caption = 'Left'
            Glyph.Resource = 'GLOBE'
            Layout = blGlyphTop
            NumGlyphs = 4
          end
          object Label1: TLabel
            Left = 84
            Top = 16
            Width = 94
            Height = 13
            Caption = '1st Bitmap  - Normal'
          end
          object Label2: TLabel
            Left = 84
            Top = 32
            Width = 103
            Height = 13
            Caption = '2nd Bitmap - Disabled'
          end
          object Label3: TLabel
            Left = 84
            Top = 48
            Width = 90
            Height = 13
            Caption = '3rd Bitmap  - Down'
          end
          object Label4: TLabel
            Left = 84
            Top = 64
            Width = 103
            Height = 13
            Caption = '4th Bitmap  - Hottrack'
          end
        end
      end
      object TPage
        Left = 0
        Top = 0
        Caption = 'Colgam'
        object GroupBox3: TGroupBox
          Left = 22
          Top = 24
          Width = 307
          Height = 237
          Caption = 'Pre-defined color styles'
          TabOrder = 0
          object WySpeedButton34: TWySpeedButton
            Left = 20
            Top = 32
            Width = 114
            Height = 30
            Alignment = taCenter
            Caption = 'Standard'
          end
          object WySpeedButton39: TWySpeedButton
            Left = 20
            Top = 84
            Width = 114
            Height = 30
            Alignment = taCenter
            Caption = 'Chrome'
            Color = clSilver
            ParentColor = False
            ShadowColor = clGray
            Style = bsModern
          end
          object WySpeedButton40: TWySpeedButton
            Left = 20
            Top = 180
            Width = 114
            Height = 30
            Alignment = taCenter
            Caption = 'Blue'
            Color = $00FF8000
            LightColor = clAqua
            ParentColor = False
            ShadowColor = clBlue
            Style = bsModern
          end
          object WySpeedButton41: TWySpeedButton
            Left = 160
            Top = 180
            Width = 114
            Height = 30
            Alignment = taCenter
            Caption = 'Gold'
            Color = $0000C0C0
            LightColor = clYellow
            ParentColor = False
            ShadowColor = clOlive
            Style = bsModern
          end
          object WySpeedButton42: TWySpeedButton
            Left = 20
            Top = 132
            Width = 114
            Height = 30
            Alignment = taCenter
            Caption = 'Red'
            Color = clRed
            LightColor = $00C0C0FF
            ParentColor = False
            ShadowColor = $000000C0
            Style = bsModern
          end
          object WySpeedButton43: TWySpeedButton
            Left = 160
            Top = 32
            Width = 114
            Height = 30
            Alignment = taCenter
            Caption = 'UltraFlat 1'
            ColorWhenDown = $00B59284
            Flat = True
            HotTrackColor = $00DED3D6
            LightColor = $00B59284
            ShadowColor = $00B59284
          end
          object WySpeedButton20: TWySpeedButton
            Left = 160
            Top = 84
            Width = 114
            Height = 30
            Alignment = taCenter
            Caption = 'UltraFlat 2'
            ColorWhenDown = $0024DABC
            Flat = True
            HotTrackColor = $008CF6E4
            LightColor = clBlack
          end
          object WySpeedButton21: TWySpeedButton
            Left = 160
            Top = 132
            Width = 114
            Height = 30
            Alignment = taCenter
            Caption = 'Aqua (Mac OS?)'
            Color = $00ECCE94
            LightColor = $00FCE6D4
            ParentColor = False
            Style = bsModern
          end
        end
      end
      object TPage
        Left = 0
        Top = 0
        Caption = 'Intro'
        object WyButton1: TWyButton
          Left = 24
          Top = 24
          Width = 200
          Height = 40
          ShadowColor = $00B59284
          Caption = 'ever seen an ultraflat button?'
          Color = $00E3E3E3
          ColorWhenDown = $00B59284
          Flat = True
          HotTrackColor = $00DED3D6
          LightColor = $00B59284
          ModalResult = 0
          ParentColor = False
          TabOrder = 0
        end
        object WyButton6: TWyButton
          Left = 252
          Top = 24
          Width = 200
          Height = 40
          ShadowColor = clOlive
          Caption = '...or a golden one?'
          Color = $0000C0C0
          HotTrackColor = $0000DFDF
          LightColor = clYellow
          ModalResult = 0
          ParentColor = False
          Style = bsModern
          TabOrder = 1
        end
        object Memo3: TMemo
          Left = 16
          Top = 100
          Width = 473
          Height = 37
          BorderStyle = bsNone
          Lines.Strings = (
            'TWyButton offers nearly the same properties as TWySpeedButton, but it is a'
            'real button: it takes the focus and can be clicked from the keyboard as well.')
          ParentColor = True
          ReadOnly = True
          TabOrder = 2
        end
        object WyButton2: TWyButton
          Left = 384
          Top = 348
          Width = 100
          Height = 23
          ShadowColor = clBlack
          Caption = 'Close'
          Color = $00ECCE94
          Glyph.Resource = 'CHECK'
          LightColor = $00FCE6D4
          ModalResult = 0
          NumGlyphs = 2
          ParentColor = False
          Style = bsModern
          TabOrder = 3
          OnClick = WyButton2Click
        end
      end
    end
  end
end
