// Fuzz target: arbitrary text read as a form description into a fresh root, strictly and
// leniently, in Windows-1252 and in UTF-8. A read may fail only with the platform's exceptions; one that succeeds must write
// a text that reads back strictly and writes again unchanged. Two states of the pack cannot be held by a description, so after them
// the text must only be unchanged from the second write on: a ColorStyle preset sets bsModern
// without centring the caption (a stored bsModern loads centred), and a push button's Kind is
// followed by its always stored ModalResult, which sets the kind back to bkCustom.
#include "pack/WyRegistration.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/controls/GraphicControl.h"
#include "platform/controls/WinControl.h"
#include "platform/core/CodePage.h"
#include "platform/core/Collection.h"
#include "platform/core/StringList.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Graphics.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"
#include "platform/streaming/Writer.h"

#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class TFuzzForm : public TForm {
public:
    using TForm::TForm;
    std::string ClassName() const override { return "TFuzzForm"; }
    void Clicked(TObject*) { }
    void MouseWentDown(TObject*, TMouseButton, TShiftState, int, int) { }
};

class TFuzzColumn : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    std::string ClassName() const override { return "TFuzzColumn"; }
    int Width() const { return FWidth; }
    void SetWidth(int v) { FWidth = v; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& v) { FCaption = v; }

private:
    int FWidth = 64;
    std::string FCaption;
};

// A control with a string list, a collection and a floating-point number, so that they take part.
class TFuzzNotes : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    std::string ClassName() const override { return "TFuzzNotes"; }
    TStrings* Lines() const { return FLines.get(); }
    TCollectionOf<TFuzzColumn>* Columns() const { return FColumns.get(); }
    double Ratio() const { return FRatio; }
    void SetRatio(double v) { FRatio = v; }

private:
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
    std::unique_ptr<TCollectionOf<TFuzzColumn>> FColumns = std::make_unique<TCollectionOf<TFuzzColumn>>();
    double FRatio = 0;
};

void Setup()
{
    SetBackend(std::make_unique<THeadlessBackend>(640, 480, 32));
    // The font library's configuration, loaded at the first use of a font, holds memory the
    // leak checker cannot trace; load it here, with the checker looking away.
    {
        __lsan::ScopedDisabler untraced;
        TBitmap(1, 1).Canvas()->TextHeight("0");
    }
    RegisterPlatformClasses();
    RegisterStdControls();
    RegisterPackClasses();
    RegisterClass<TFuzzForm, TForm>("TFuzzForm")
        .Method("Clicked", &TFuzzForm::Clicked)
        .Method("MouseWentDown", &TFuzzForm::MouseWentDown);
    RegisterClass<TFuzzColumn, TCollectionItem>("TFuzzColumn")
        .String("Caption", &TFuzzColumn::Caption, &TFuzzColumn::SetCaption)
        .Integer("Width", &TFuzzColumn::Width, &TFuzzColumn::SetWidth, 64);
    RegisterClass<TFuzzNotes, TGraphicControl>("TFuzzNotes")
        .Publish("Align")
        .Collection("Columns", &TFuzzNotes::Columns)
        .Object("Lines", &TFuzzNotes::Lines)
        .Float("Ratio", &TFuzzNotes::Ratio, &TFuzzNotes::SetRatio, 0.0)
        .Publish("OnClick");
}

// Reads `text` into a fresh root and writes it; a failure to read aborts with the text.
std::string ReadAndWrite(const std::string& text)
{
    auto root = std::make_unique<TFuzzForm>(nullptr);
    try {
        ReadComponent(root.get(), text);
    } catch (const Exception& e) {
        std::fprintf(stderr, "written text does not read back: %s\n%s", e.what(), text.c_str());
        std::abort();
    }
    return WriteComponent(root.get());
}

void ExpectSame(const std::string& first, const std::string& second)
{
    if (second == first)
        return;
    std::fprintf(stderr, "the text changed on rewriting\n--- before\n%s--- after\n%s", first.c_str(), second.c_str());
    std::abort();
}

bool MentionsPresets(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text.find("colorstyle") != std::string::npos || text.find("kind") != std::string::npos;
}

// What the reading of `text` writes; "" when the reading refuses it.
std::string FirstWrite(const std::string& text, bool lenient)
{
    auto root = std::make_unique<TFuzzForm>(nullptr);
    try {
        TReader(root.get(), {.Lenient = lenient}).Read(text);
    } catch (const Exception&) {
        return "";
    }
    return WriteComponent(root.get());
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // In the default code page and in UTF-8, where text of every language reads.
    for (int codePage : {cpDefault, cpUtf8}) {
        TScopedCodePage scope(codePage);
        for (bool lenient : {false, true}) {
            const std::string first = FirstWrite(text, lenient);
            if (first.empty())
                continue;
            std::string second = ReadAndWrite(first);
            if (MentionsPresets(text))
                ExpectSame(second, ReadAndWrite(second));
            else
                ExpectSame(first, second);
        }
    }
    return 0;
}
