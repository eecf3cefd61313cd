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
        // The first command's byte also picks the loan's rhythm, from what
        // the command leaves over: 0 is the monthly loan of old.
        if (decoded.run.empty()) {
            const unsigned rhythm = byte / CommandCount;
            decoded.settings.frequency = static_cast<loan::Frequency>(rhythm % 6);
            decoded.settings.compounding = static_cast<loan::Compounding>(rhythm / 6 % 4);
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
