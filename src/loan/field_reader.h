#pragma once

// How a command reads its fields: one after the other in the command's own
// order, stopping at the first that cannot be read. Once a read has failed,
// the reads after it are skipped and leave their figures as they were, so
// the command reports that first failure and nothing more:
//
//     FieldReader read;
//     read.wholeNumber(fields.numberOfPayments, terms.NumberOfPayments)
//         .number(fields.principal, Field::Principal, terms.Principal);
//     if (!read.ok())
//         return read.outcome();

#include "notice.h"

#include <cstdint>
#include <string>

namespace loan {

class FieldReader {
public:
    // ReadNumber of the text into `into`; NotANumber naming `field` when it
    // cannot be read.
    FieldReader& number(const std::string& text, Field field, double& into);

    // ReadWholeNumber of the Number of Payments field into `into`: NotANumber
    // naming the field, or TooManyPayments / TooFewPayments beyond 16 bits.
    FieldReader& wholeNumber(const std::string& text, std::int16_t& into);

    bool ok() const { return outcome_.ok(); }
    Outcome outcome() const { return outcome_; }

private:
    Outcome outcome_;
};

} // namespace loan
