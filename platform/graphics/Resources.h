// Resources built into the executable from files in the tree, found by name without regard to case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class TResourceType : std::uint8_t { Bitmap, RCData };

struct TResourceModule {
    struct Entry {
        std::string Name; // upper case
        TResourceType Type;
        std::span<const std::uint8_t> Data;
    };
    std::vector<Entry> Entries;

    void Add(std::string name, TResourceType type, std::span<const std::uint8_t> data);
    const Entry* Find(const std::string& name, TResourceType type) const;
};

using HINSTANCE = const TResourceModule*;

// The program's own module. Generated resource files register into it at start-up.
TResourceModule& MainModule();
extern HINSTANCE HInstance;

// The data of a resource; raises EResNotFound naming it when there is none.
std::span<const std::uint8_t> FindResourceData(HINSTANCE instance, const std::string& name, TResourceType type);

// Used by generated resource files.
struct TResourceRegistrar {
    TResourceRegistrar(const char* name, TResourceType type, const std::uint8_t* data, std::size_t size);
};
