#pragma once

// The fuzz checks: each takes one fuzz input as bytes, runs part of the
// program's core on it and returns what the run broke. The libFuzzer targets
// and the regression test share them, so an input that once found a fault is
// replayed through exactly the checks that caught it.

#include "findings.h"

#include <span>
#include <string_view>

namespace fuzz {

// The text-to-number rules: ReadNumber, ReadWholeNumber, FormatAmount,
// ReformatField, NumberText, RoundToPlaces and toCents on the input as a
// field text and, from its first eight bytes, as a double.
Findings checkNumberRules(std::string_view input);

// The five solvers and the Schedule command on field texts split from the
// input (see command_input.h), each on fresh fields, then a run of commands
// one after the other on the same fields.
Findings checkCommands(std::string_view input);

// The amortization engine's Calculate on any doubles and ints, its period
// queries and CorrectedDay.
Findings checkEngine(std::string_view input);

struct Target {
    const char* name; // also the name of its corpus folders
    Findings (*check)(std::string_view input);
};

std::span<const Target> targets();

} // namespace fuzz
