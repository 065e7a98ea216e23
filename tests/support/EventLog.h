// What fixtures record of the events that reach them, and one line of it for a comparison.
#pragma once

#include <string>
#include <vector>

using TLog = std::vector<std::string>;

inline std::string Joined(const TLog& log)
{
    std::string s;
    for (const std::string& e : log)
        s += (s.empty() ? "" : " ") + e;
    return s;
}
