// TStrings, a list of strings with a change notification (a memo's Lines), and TStringList,
// the list that keeps them in memory.
#pragma once

#include "Events.h"
#include "Persistent.h"

#include <string>
#include <vector>

// The line break of Text: each line is followed by one.
inline constexpr const char* sLineBreak = "\r\n";

class TStrings : public TPersistent {
public:
    std::string ClassName() const override { return "TStrings"; }

    virtual int Count() const = 0;
    // A bad index raises EInvalidOperation ("List index out of bounds (5)").
    virtual const std::string& Strings(int index) const = 0;
    virtual void SetStrings(int index, const std::string& value) = 0;
    virtual void Insert(int index, const std::string& value) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    // Appends; a list that keeps an order (a sorted one) puts it in its place. Returns its index.
    virtual int Add(const std::string& value);
    void AddStrings(const TStrings* strings);
    // Index of the first line equal to `value`, or -1.
    int IndexOf(const std::string& value) const;

    // All lines, each followed by a line break. Setting it splits at CR LF, LF or CR; a line
    // break at the very end gives no empty last line.
    std::string Text() const;
    void SetText(const std::string& value);
    std::vector<std::string> ToVector() const;
    void SetVector(const std::vector<std::string>& lines);

    // Changes between BeginUpdate and the matching EndUpdate fire one OnChange at the end.
    void BeginUpdate();
    void EndUpdate();

    void Assign(const TPersistent* Source) override;

    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    int FUpdateCount = 0;
    bool FChangedWhileUpdating = false;
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(std::vector<std::string> lines)
        : FLines(std::move(lines))
    {
    }

    std::string ClassName() const override { return "TStringList"; }

    int Count() const override { return int(FLines.size()); }
    const std::string& Strings(int index) const override;
    void SetStrings(int index, const std::string& value) override;
    void Insert(int index, const std::string& value) override;
    void Delete(int index) override;
    void Clear() override;

private:
    void CheckIndex(int index, int limit) const;
    std::vector<std::string> FLines;
};
