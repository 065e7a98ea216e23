// TScopedChange: gives a variable a value for the rest of a scope and puts the old value back
// when the scope ends, also when it ends by an exception (a flag that guards re-entry, a value
// borrowed for one call).
#pragma once

#include <utility>

template<typename T>
class [[nodiscard]] TScopedChange {
public:
    TScopedChange(T& target, T value)
        : FTarget(target)
        , FOld(std::exchange(target, std::move(value)))
    {
    }
    ~TScopedChange() { FTarget = std::move(FOld); }
    TScopedChange(const TScopedChange&) = delete;
    TScopedChange& operator=(const TScopedChange&) = delete;

private:
    T& FTarget;
    T FOld;
};
