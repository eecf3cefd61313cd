/*
 * Each read stores into its target only when its text reads and no earlier read in the chain has
 * failed; that first failure becomes the outcome that ok() and outcome() report.
 */
#include "field_reader.h"

#include "rules.h"

namespace loan {

FieldReader& FieldReader::number(const std::string& text, Field field, double& into)
{
    if (!ok())
        return *this;
    if (const auto number = ReadNumber(text))
        into = *number;
    else
        outcome_ = fail(Notice::NotANumber, field);
    return *this;
}

FieldReader& FieldReader::wholeNumber(const std::string& text, std::int16_t& into)
{
    if (!ok())
        return *this;
    const WholeNumber whole = ReadWholeNumber(text);
    // Range notices pass through without a field, since only NotANumber names one.
    if (whole.notice == Notice::None)
        into = whole.value;
    else if (whole.notice == Notice::NotANumber)
        outcome_ = fail(Notice::NotANumber, Field::NumberOfPayments);
    else
        outcome_ = fail(whole.notice);
    return *this;
}

} // namespace loan
