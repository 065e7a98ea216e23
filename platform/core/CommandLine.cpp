// Reading a program's operands; help and usage errors end the program.
#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>

// Turns the argument vector into a checked list of operands, or ends the program. ReadOperands
// first looks for a help word, then sorts the words into options and operands, and last checks
// their number. ShowUsage and UsageError exit and never return, so the code after a call to them
// relies on the condition being false.
std::string ProgramName(const char* argv0)
{
    std::string name = argv0 ? argv0 : "";
    auto slash = name.find_last_of('/');
    // Without a slash the whole name stays; "/usr/bin/tool" gives "tool".
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool IsHelpOption(const std::string& word)
{
    return word == "--help" || word == "-h";
}

bool IsOption(const std::string& word)
{
    return word.size() > 1 && word[0] == '-';
}

void ShowUsage(const std::string& usage)
{
    std::fputs(usage.c_str(), stdout);
    std::fflush(stdout);
    std::exit(0);
}

void UsageError(const std::string& program, const std::string& complaint, const std::string& usage)
{
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), complaint.c_str(), usage.c_str());
    std::exit(2);
}

std::vector<std::string> ReadOperands(int argc, char** argv, const std::string& usage, std::size_t min, std::size_t max)
{
    const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    std::vector<std::string> operands;
    // Set by the first "--", which is itself dropped; a second "--" is then an ordinary operand.
    bool optionsEnded = false;
    // Help wins wherever it stands, before any complaint about the other words.
    for (int i = 1; i < argc && std::string(argv[i]) != "--"; ++i)
        if (IsHelpOption(argv[i]))
            ShowUsage(usage);
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!optionsEnded && word == "--")
            optionsEnded = true;
        else if (!optionsEnded && IsOption(word))
            UsageError(program, "unknown option '" + word + "'", usage);
        else
            operands.push_back(word);
    }
    if (operands.size() < min)
        UsageError(program, "missing operand", usage);
    // More than max operands means that index max exists: with max 1 and operands a, b the message
    // names b.
    if (operands.size() > max)
        UsageError(program, "extra operand '" + operands[max] + "'", usage);
    return operands;
}
