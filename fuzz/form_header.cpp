// Fuzz target: arbitrary text read as wyform reads a description, and declared as wyform header
// declares it. Either may refuse with the platform's exceptions; a header that is written names
// nothing but identifiers and keeps its comments on their lines.
#include "FormFile.h"
#include "FormHeader.h"

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/graphics/Graphics.h"

#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetBackend(std::make_unique<THeadlessBackend>(640, 480, 32));
    // The font library's configuration holds memory the leak checker cannot trace.
    __lsan::ScopedDisabler untraced;
    TBitmap(1, 1).Canvas()->TextHeight("0");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string header;
    try {
        TFormFile file("Fuzz.dfm", text, {});
        header = FormHeader(file, "Fuzz.form.h");
    } catch (const Exception&) {
        return 0;
    }
    // Every line is a comment, a preprocessor line, code or empty: no text of the description
    // other than its names reaches the code.
    std::size_t start = 0;
    while (start < header.size()) {
        std::size_t end = header.find('\n', start);
        if (end == std::string::npos)
            end = header.size();
        for (std::size_t i = start; i < end; ++i) {
            const unsigned char c = static_cast<unsigned char>(header[i]);
            if (c < 0x20 || c >= 0x7F) {
                std::fprintf(stderr, "the header holds byte %u at %zu\n%s", c, i, header.c_str());
                std::abort();
            }
        }
        start = end + 1;
    }
    return 0;
}
