// unique_ptr for the C libraries' objects: Owned<cairo_t, cairo_destroy>.
#pragma once
#include <memory>

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* p) const {
        Free(p);
    }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;
