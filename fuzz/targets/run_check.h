#pragma once

// The body of every fuzz target: run one check and abort with its findings,
// so that libFuzzer keeps the input as a crash.

#include "checks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline int runCheck(Findings (*check)(std::string_view), const std::uint8_t* data, std::size_t size)
{
    const Findings findings = check({ reinterpret_cast<const char*>(data), size });
    if (!findings.empty()) {
        std::fprintf(stderr, "\n== fuzz check failed ==\n%s\n", findings.text().c_str());
        std::abort();
    }
    return 0;
}

} // namespace fuzz
