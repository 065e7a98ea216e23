// Text between the desktop's UTF-8 and the platform's Windows-1252 strings.
#pragma once

#include <string>
#include <string_view>

// Characters the code page lacks, and malformed UTF-8 sequences, are dropped.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view text);
