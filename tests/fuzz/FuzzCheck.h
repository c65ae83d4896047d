// A failed property of a fuzz target: abort, so libFuzzer keeps the input that broke it.
#pragma once

#include <cstdlib>

inline void Check(bool ok) {
    if (!ok) std::abort();
}
