/*
 * Keeps a process-wide list of named byte blocks, filled by registrar constructors and searched by
 * upper-cased name and type.
 */
#include "Resources.h"

#include "platform/core/SysUtils.h"

#include <cctype>

namespace {

std::string Upper(std::string s)
{
    // toupper is undefined for negative values other than EOF, hence the unsigned char cast.
    for (char& c : s)
        c = char(std::toupper((unsigned char)c));
    return s;
}

}

void TResourceModule::Add(std::string name, TResourceType type, std::span<const std::uint8_t> data)
{
    // Only the span is stored, so the bytes must outlive the module.
    Entries.push_back({Upper(std::move(name)), type, data});
}

const TResourceModule::Entry* TResourceModule::Find(const std::string& name, TResourceType type) const
{
    std::string key = Upper(name);
    // Among duplicates, the entry added first wins.
    for (const Entry& e : Entries)
        if (e.Type == type && e.Name == key)
            return &e;
    return nullptr;
}

TResourceModule& MainModule()
{
    // Constructed on first call, so registrars in other source files may run before this file's
    // globals are initialised.
    static TResourceModule module;
    return module;
}

HINSTANCE HInstance = &MainModule();

std::span<const std::uint8_t> FindResourceData(HINSTANCE instance, const std::string& name, TResourceType type)
{
    // A null instance ends in EResNotFound too.
    const TResourceModule::Entry* e = instance ? instance->Find(name, type) : nullptr;
    if (!e)
        throw EResNotFound("Resource " + name + " not found");
    return e->Data;
}

TResourceRegistrar::TResourceRegistrar(const char* name, TResourceType type, const std::uint8_t* data, std::size_t size)
{
    MainModule().Add(name, type, {data, size});
}
