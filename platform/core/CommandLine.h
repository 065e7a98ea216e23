// The words a program was started with, read as command-line tools read them: --help (or -h)
// prints the usage on stdout and ends the program with 0; an unknown option or a wrong number
// of operands prints the complaint and the usage on stderr and ends it with 2. After "--"
// every word is an operand, so a file name may start with '-'.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The program's name as it is shown in messages: the last part of argv[0].
std::string ProgramName(const char* argv0);

bool IsHelpOption(const std::string& word);
// Any word that starts with '-' but "-" alone, which names standard input or output.
bool IsOption(const std::string& word);

[[noreturn]] void ShowUsage(const std::string& usage);
// "program: complaint" and the usage, on stderr.
[[noreturn]] void UsageError(const std::string& program, const std::string& complaint, const std::string& usage);

// The operands of a program that takes no option but --help: at least `min`, at most `max`.
std::vector<std::string> ReadOperands(int argc, char** argv, const std::string& usage, std::size_t min, std::size_t max);
