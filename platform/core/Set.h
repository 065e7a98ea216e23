// TSet: a small set of enumeration members, the platform's [a, b] sets (font styles, shift state...).
#pragma once

#include <cstdint>
#include <initializer_list>

// Holds a set in one 64-bit word, with bit n standing for the enumerator of value n. Include and
// Exclude change the set in place and return it for chaining, while +, - and * build the union,
// difference and intersection as new sets.
template<typename E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members)
    {
        for (E m : members)
            FBits |= Bit(m);
    }

    constexpr bool Contains(E m) const { return (FBits & Bit(m)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet& Include(E m)
    {
        FBits |= Bit(m);
        return *this;
    }
    constexpr TSet& Exclude(E m)
    {
        FBits &= ~Bit(m);
        return *this;
    }
    constexpr TSet operator+(TSet o) const { return FromBits(FBits | o.FBits); }
    constexpr TSet operator-(TSet o) const { return FromBits(FBits & ~o.FBits); }
    constexpr TSet operator*(TSet o) const { return FromBits(FBits & o.FBits); }
    constexpr std::uint64_t Bits() const { return FBits; }
    static constexpr TSet FromBits(std::uint64_t bits)
    {
        TSet s;
        s.FBits = bits;
        return s;
    }
    friend constexpr bool operator==(TSet a, TSet b) { return a.FBits == b.FBits; }

private:
    // Enumerator values must lie in 0 to 63, since a wider shift is undefined. Widening first lets
    // value 40 give 2^40.
    static constexpr std::uint64_t Bit(E m) { return std::uint64_t(1) << unsigned(m); }
    std::uint64_t FBits = 0;
};
