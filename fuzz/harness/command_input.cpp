#include "command_input.h"

#include "byte_reader.h"

#include <algorithm>
#include <string>

namespace fuzz {

namespace {

constexpr std::size_t MaxRun = 12;

} // namespace

CommandInput decodeCommandInput(std::string_view input)
{
    CommandInput decoded;
    loan::LoanFields& fields = decoded.fields;
    // Earlier results in the fields the commands write but never read, so that
    // a command that touches them is seen.
    fields.balloon = "1.23";
    fields.interestSaved = "$4.56";
    fields.paymentsSaved = "7";
    fields.scheduleEnabled = false;

    std::string* texts[] = { &fields.numberOfPayments, &fields.interestRate, &fields.principal,
        &fields.paymentAmount, &fields.extra };
    for (std::string* text : texts) {
        const auto end = input.find('\n');
        *text = std::string(input.substr(0, end));
        if (end == std::string_view::npos) {
            input = {};
            break;
        }
        input.remove_prefix(end + 1);
    }

    // A start date on the 31st steps through every shorter month.
    using namespace std::chrono;
    decoded.startDate = 2024y / January / 31d;
    if (input.empty())
        return decoded;

    ByteReader options(input);
    const year y(1900 + options.word() % 300);
    const month m(1 + options.byte() % 12);
    const day last = year_month_day_last(y, month_day_last(m)).day();
    const day d = std::min(day(1 + options.byte() % 31), last);
    decoded.startDate = y / m / d;
    fields.scheduleEnabled = options.byte() % 2 == 1;
    while (!options.atEnd() && decoded.run.size() < MaxRun) {
        const unsigned byte = options.byte();
        // The first four commands' bytes also shape the loan from what the
        // command leaves over (0 to 42): its rhythm, interest-only rows, a
        // rate step and a prepayment. All zero is the monthly loan of old.
        const unsigned spare = byte / CommandCount;
        loan::LoanSettings& settings = decoded.settings;
        switch (decoded.run.size()) {
        case 0:
            settings.frequency = static_cast<loan::Frequency>(spare % 6);
            settings.compounding = static_cast<loan::Compounding>(spare / 6 % 4);
            break;
        case 1:
            settings.interestOnlyPayments = static_cast<int>(spare % 8);
            break;
        case 2:
            if (spare != 0)
                settings.rateChanges.push_back(
                    { static_cast<int>(spare), std::to_string(spare % 15) + ".25" });
            break;
        case 3:
            if (spare != 0) {
                const auto kind = static_cast<loan::PrepaymentKind>(spare % 3);
                settings.prepayments.push_back({ kind, std::to_string(spare * 37),
                    static_cast<int>(spare / 3 + 1), spare % 2 ? 0 : static_cast<int>(spare) });
                settings.afterPrepayment = spare % 4 < 2 ? loan::AfterPrepayment::Shorten
                                                         : loan::AfterPrepayment::LowerPayment;
            }
            break;
        }
        decoded.run.push_back(static_cast<Command>(byte % CommandCount));
    }
    return decoded;
}

const char* commandName(Command command)
{
    switch (command) {
    case Command::PaymentAmount:
        return "Payment Amount";
    case Command::Principal:
        return "Principal";
    case Command::NumberOfPayments:
        return "Number of Payments";
    case Command::InterestRate:
        return "Interest Rate";
    case Command::Balloon:
        return "Balloon";
    case Command::Schedule:
        return "Schedule";
    }
    return "?";
}

} // namespace fuzz
