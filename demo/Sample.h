// Sample: the demonstration's main form. A navigation column switches a notebook between four
// pages that show the pack's buttons beside the stock speed button; its description is the
// resource TFORM2.
#pragma once

#include "pack/WyButton.h"
#include "pack/WySpeedButton.h"
#include "platform/forms/Form.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Image.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/Notebook.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/SpeedButton.h"

class TForm2 : public TForm {
public:
    // Reads the description: creates every control, owned by the form, and fills the fields
    // below and the two handlers' bindings by name.
    explicit TForm2(TComponent* AOwner);

    std::string ClassName() const override { return "TForm2"; }

    // Published: one field per named control of the description.
    TPanel* Panel1 = nullptr;
    TWySpeedButton* WySpeedButton1 = nullptr;
    TWySpeedButton* WySpeedButton2 = nullptr;
    TWySpeedButton* WySpeedButton3 = nullptr;
    TWySpeedButton* WySpeedButton4 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TNotebook* Notebook1 = nullptr;
    TWySpeedButton* WySpeedButton5 = nullptr;
    TWySpeedButton* WySpeedButton6 = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* Panel5 = nullptr;
    TWySpeedButton* WySpeedButton7 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TSpeedButton* SpeedButton6 = nullptr;
    TSpeedButton* SpeedButton7 = nullptr;
    TSpeedButton* SpeedButton8 = nullptr;
    TSpeedButton* SpeedButton9 = nullptr;
    TSpeedButton* SpeedButton10 = nullptr;
    TPanel* Panel6 = nullptr;
    TPanel* Panel7 = nullptr;
    TWySpeedButton* WySpeedButton8 = nullptr;
    TWySpeedButton* WySpeedButton9 = nullptr;
    TWySpeedButton* WySpeedButton10 = nullptr;
    TWySpeedButton* WySpeedButton11 = nullptr;
    TWySpeedButton* WySpeedButton12 = nullptr;
    TWySpeedButton* WySpeedButton13 = nullptr;
    TWySpeedButton* WySpeedButton24 = nullptr;
    TWySpeedButton* WySpeedButton25 = nullptr;
    TWySpeedButton* WySpeedButton26 = nullptr;
    TWySpeedButton* WySpeedButton27 = nullptr;
    TWySpeedButton* WySpeedButton28 = nullptr;
    TPanel* Panel8 = nullptr;
    TMemo* Memo1 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TWySpeedButton* WySpeedButton14 = nullptr;
    TWySpeedButton* WySpeedButton15 = nullptr;
    TWySpeedButton* WySpeedButton16 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TWySpeedButton* WySpeedButton17 = nullptr;
    TWySpeedButton* WySpeedButton18 = nullptr;
    TWySpeedButton* WySpeedButton19 = nullptr;
    TGroupBox* GroupBox4 = nullptr;
    TWySpeedButton* WySpeedButton22 = nullptr;
    TWySpeedButton* WySpeedButton23 = nullptr;
    TGroupBox* GroupBox5 = nullptr;
    TWySpeedButton* WySpeedButton37 = nullptr;
    TWySpeedButton* WySpeedButton38 = nullptr;
    TWySpeedButton* WySpeedButton36 = nullptr;
    TWySpeedButton* WySpeedButton35 = nullptr;
    TGroupBox* GroupBox6 = nullptr;
    TWySpeedButton* WySpeedButton29 = nullptr;
    TWySpeedButton* WySpeedButton30 = nullptr;
    TImage* Image2 = nullptr;
    TMemo* Memo2 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TWySpeedButton* WySpeedButton34 = nullptr;
    TWySpeedButton* WySpeedButton39 = nullptr;
    TWySpeedButton* WySpeedButton40 = nullptr;
    TWySpeedButton* WySpeedButton41 = nullptr;
    TWySpeedButton* WySpeedButton42 = nullptr;
    TWySpeedButton* WySpeedButton43 = nullptr;
    TWySpeedButton* WySpeedButton20 = nullptr;
    TWySpeedButton* WySpeedButton21 = nullptr;
    TWyButton* WyButton1 = nullptr;
    TWyButton* WyButton6 = nullptr;
    TMemo* Memo3 = nullptr;
    TWyButton* WyButton2 = nullptr;
    TGroupBox* GroupBox7 = nullptr;
    TWySpeedButton* WySpeedButton31 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;

    // Published handlers. BtnClick: a navigation entry shows the page of its Tag and names it
    // in the title bar. WyButton2Click: the Close button closes the form.
    void BtnClick(TObject* Sender);
    void WyButton2Click(TObject* Sender);
};

// Registers TForm2's fields and handlers (and the classes its description names) once.
void RegisterSampleClasses();

// The one main form, made by Application->CreateForm.
extern TForm2* Form2;
