/*
 * Fixes the file's format name and version. For each settings enumeration it keeps a table that
 * pairs every value with the word the file stores. The reader looks the words up in these tables,
 * and nameOf turns a value back into its word.
 */
#pragma once

// The loan file's names for the settings' choices, shared by the writer and
// the reader so that every value written reads back as itself.

#include "loan/loan_settings.h"

#include <array>
#include <string_view>
#include <utility>

namespace document {

inline constexpr std::string_view FormatName = "quorvane-loan";
// The reader refuses a file whose version is above this one as newer.
inline constexpr int FormatVersion = 1;

// "monthly" appears here and in CompoundingNames; each key is looked up in its own table, so the
// shared word is never ambiguous.
inline constexpr std::array<std::pair<loan::Frequency, std::string_view>, 6> FrequencyNames { {
    { loan::Frequency::Monthly, "monthly" },
    { loan::Frequency::SemiMonthly, "semi-monthly" },
    { loan::Frequency::Biweekly, "biweekly" },
    { loan::Frequency::Weekly, "weekly" },
    { loan::Frequency::AcceleratedBiweekly, "accelerated-biweekly" },
    { loan::Frequency::AcceleratedWeekly, "accelerated-weekly" },
} };

inline constexpr std::array<std::pair<loan::Compounding, std::string_view>, 4> CompoundingNames { {
    { loan::Compounding::WithPayments, "with-payments" },
    { loan::Compounding::Monthly, "monthly" },
    { loan::Compounding::SemiAnnually, "semi-annually" },
    { loan::Compounding::Annually, "annually" },
} };

inline constexpr std::array<std::pair<loan::PrepaymentKind, std::string_view>, 3>
    PrepaymentKindNames { {
        { loan::PrepaymentKind::EveryPayment, "every" },
        { loan::PrepaymentKind::EveryYear, "yearly" },
        { loan::PrepaymentKind::Once, "once" },
    } };

inline constexpr std::array<std::pair<loan::AfterPrepayment, std::string_view>, 2>
    AfterPrepaymentNames { {
        { loan::AfterPrepayment::Shorten, "shorten" },
        { loan::AfterPrepayment::LowerPayment, "lower-payment" },
    } };

// A value that is not in the table falls back to the first entry, e.g. an unlisted Frequency gives
// "monthly"; the table must not be empty.
template <typename Table, typename Enum>
constexpr std::string_view nameOf(const Table& table, Enum value)
{
    for (const auto& [entry, name] : table)
        if (entry == value)
            return name;
    return table.front().second;
}

} // namespace document
