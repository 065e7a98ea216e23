// WyButtonKinds: the kind table, its glyphs and modal results fixed, its captions the program's.
#include "WyButtonKinds.h"

#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"

namespace {

// Indexed by TWyButtonKind; bkCustom has no preset.
std::array<TWyKindPreset, 11>& Table()
{
    static std::array<TWyKindPreset, 11> presets = {{
        {nullptr, "", mrNone},
        {"WYOK", std::string(GermanKindCaptions[0]), mrOk},
        {"WYCANCEL", std::string(GermanKindCaptions[1]), mrCancel},
        {"WYHELP", std::string(GermanKindCaptions[2]), mrNone},
        {"WYYES", std::string(GermanKindCaptions[3]), mrYes},
        {"WYNO", std::string(GermanKindCaptions[4]), mrNo},
        {"WYCLOSE", std::string(GermanKindCaptions[5]), mrNone},
        {"WYABORT", std::string(GermanKindCaptions[6]), mrAbort},
        {"WYRETRY", std::string(GermanKindCaptions[7]), mrRetry},
        {"WYIGNORE", std::string(GermanKindCaptions[8]), mrIgnore},
        {"WYALL", std::string(GermanKindCaptions[9]), mrAll},
    }};
    return presets;
}

// The kinds whose captions the program gave; the others are the German ones, Windows-1252
// text converted into the code page in force when they are asked for.
std::array<bool, 11>& Given()
{
    static std::array<bool, 11> given{};
    return given;
}

std::array<TWyKindPreset, 11>& Presets()
{
    static int convertedFor = cpDefault;
    auto& presets = Table();
    if (convertedFor != CodePage()) {
        convertedFor = CodePage();
        for (std::size_t i = 1; i < presets.size(); ++i)
            if (!Given()[i])
                presets[i].Caption = Cp1252ToCodePage(GermanKindCaptions[i - 1]);
    }
    return presets;
}

template<typename List>
void SetAll(const List& captions)
{
    if (captions.size() != 10)
        throw EInvalidOperation("SetKindCaptions takes 10 captions, bkOK to bkAll; " + std::to_string(captions.size()) + " given");
    for (std::size_t i = 0; i < 10; ++i) {
        // The pack's own captions given back are its own again, in whatever code page holds.
        const bool own = std::string_view(captions[i]) == GermanKindCaptions[i];
        Presets()[i + 1].Caption = own ? Cp1252ToCodePage(GermanKindCaptions[i]) : std::string(captions[i]);
        Given()[i + 1] = !own;
    }
}

}

const std::array<std::string_view, 10> GermanKindCaptions = {
    "OK", "Abbrechen", "Hilfe", "Ja", "Nein", "Schlie\xDF" "en", "Abbrechen", "Wiederholen", "Ignorieren", "Alle"};
const std::array<std::string_view, 10> EnglishKindCaptions = {
    "OK", "Cancel", "Help", "Yes", "No", "Close", "Abort", "Retry", "Ignore", "All"};

const TWyKindPreset* KindPreset(TWyButtonKind kind)
{
    if (kind == bkCustom || std::size_t(kind) >= Presets().size())
        return nullptr;
    return &Presets()[kind];
}

void SetKindCaptions(std::span<const std::string_view> captions)
{
    SetAll(captions);
}

void SetKindCaptions(const std::vector<std::string>& captions)
{
    SetAll(captions);
}

void SetKindCaption(TWyButtonKind kind, const std::string& caption)
{
    if (kind == bkCustom || std::size_t(kind) >= Presets().size())
        throw EInvalidOperation("SetKindCaption: kind " + std::to_string(int(kind)) + " has no caption (bkOK to bkAll have)");
    Presets()[kind].Caption = caption;
    Given()[kind] = true;
}

std::string KindCaption(TWyButtonKind kind)
{
    const TWyKindPreset* preset = KindPreset(kind);
    return preset ? preset->Caption : std::string();
}
