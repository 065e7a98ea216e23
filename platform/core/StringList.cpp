/*
 * Builds the bulk operations of a string list on the few virtual ones that a storage class
 * supplies, and merges their notifications. Each edit in TStringList ends in Changed, which fires
 * OnChange at once or, inside BeginUpdate and EndUpdate, only notes that something changed. The
 * outermost EndUpdate then fires once.
 */
#include "StringList.h"

#include "SysUtils.h"

int TStrings::Add(const std::string& value)
{
    int index = Count();
    Insert(index, value);
    return index;
}

void TStrings::AddStrings(const TStrings* strings)
{
    BeginUpdate();
    for (int i = 0; i < strings->Count(); ++i)
        Add(strings->Strings(i));
    EndUpdate();
}

int TStrings::IndexOf(const std::string& value) const
{
    for (int i = 0; i < Count(); ++i)
        if (Strings(i) == value)
            return i;
    return -1;
}

std::string TStrings::Text() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += Strings(i) + sLineBreak;
    return text;
}

void TStrings::SetText(const std::string& value)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\r' && value[i] != '\n')
            continue;
        lines.push_back(value.substr(start, i - start));
        // CR LF counts as one break, so its LF is skipped here.
        if (value[i] == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Only text after the last break is left to add: "a\r\n\r\nb\n" gives "a", "" and "b", with no
    // empty fourth line.
    if (start < value.size())
        lines.push_back(value.substr(start));
    SetVector(lines);
}

std::vector<std::string> TStrings::ToVector() const
{
    std::vector<std::string> lines;
    for (int i = 0; i < Count(); ++i)
        lines.push_back(Strings(i));
    return lines;
}

void TStrings::SetVector(const std::vector<std::string>& lines)
{
    // The bracket turns the clearing and all the additions into a single OnChange.
    BeginUpdate();
    Clear();
    for (const std::string& line : lines)
        Add(line);
    EndUpdate();
}

void TStrings::BeginUpdate()
{
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    // An unmatched EndUpdate does nothing, and a bracket without changes stays silent.
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FChangedWhileUpdating) {
        // Cleared before the call, so that an update bracket opened by the OnChange handler starts
        // afresh.
        FChangedWhileUpdating = false;
        Changed();
    }
}

void TStrings::Changed()
{
    if (FUpdateCount > 0) {
        FChangedWhileUpdating = true;
        return;
    }
    if (OnChange)
        OnChange(this);
}

void TStrings::Assign(const TPersistent* Source)
{
    if (auto* strings = dynamic_cast<const TStrings*>(Source)) {
        // Assigning a list to itself leaves it as it is and fires no OnChange.
        if (strings != this)
            SetVector(strings->ToVector());
        return;
    }
    TPersistent::Assign(Source);
}

const std::string& TStringList::Strings(int index) const
{
    CheckIndex(index, Count() - 1);
    return FLines[std::size_t(index)];
}

void TStringList::SetStrings(int index, const std::string& value)
{
    CheckIndex(index, Count() - 1);
    FLines[std::size_t(index)] = value;
    Changed();
}

void TStringList::Insert(int index, const std::string& value)
{
    // Count() itself is allowed here, unlike for reading or deleting, because Add inserts at the
    // end.
    CheckIndex(index, Count());
    FLines.insert(FLines.begin() + index, value);
    Changed();
}

void TStringList::Delete(int index)
{
    CheckIndex(index, Count() - 1);
    FLines.erase(FLines.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    // Clearing an empty list is no change and gives no notification.
    if (FLines.empty())
        return;
    FLines.clear();
    Changed();
}

void TStringList::CheckIndex(int index, int limit) const
{
    if (index < 0 || index > limit)
        throw EInvalidOperation("List index out of bounds (" + std::to_string(index) + ")");
}
