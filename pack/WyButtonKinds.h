// WyButtonKinds: the table behind TWyButton's Kind (stock glyph, caption, modal result of each
// kind) and the captions a program gives the kinds: German unless it gives its own.
#pragma once

#include "pack/WyButtons.h"
#include "platform/forms/Form.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TWyKindPreset {
    const char* Glyph; // the stock bitmap resource
    std::string Caption;
    TModalResult ModalResult;
};

// The preset of a kind as Kind writes it now; nullptr for bkCustom and values past bkAll.
const TWyKindPreset* KindPreset(TWyButtonKind kind);

// The captions of bkOK to bkAll, in that order: the pack's own (German) and English ones.
// They are Windows-1252; a kind gives them converted into the code page in force (Schlie\xDFen
// is 9 bytes, in UTF-8 10). '&' marks an accelerator.
extern const std::array<std::string_view, 10> GermanKindCaptions;
extern const std::array<std::string_view, 10> EnglishKindCaptions;

// Replaces the captions kinds give, for every Kind written from now on (a description's Kind
// too): SetKindCaptions(EnglishKindCaptions) makes bkCancel give "Cancel". Buttons whose kind
// was set before keep their captions. Ten captions, bkOK to bkAll; another number raises
// EInvalidOperation and changes nothing.
void SetKindCaptions(std::span<const std::string_view> captions);
void SetKindCaptions(const std::vector<std::string>& captions);
// One kind's caption; bkCustom, which has none, raises EInvalidOperation.
void SetKindCaption(TWyButtonKind kind, const std::string& caption);
// The caption a kind gives now ("" for bkCustom).
std::string KindCaption(TWyButtonKind kind);
