#pragma once

// What each command may do to the fields: which empty fields it fills with
// zeros, whether it empties the Balloon field, which fields it reads (and so
// may call unreadable), the notices it may give, the field it writes its
// result into, the fields it reformats and what it does to the Schedule
// button. A failed command may only have filled zeros and emptied the Balloon
// field; a successful one may also have written its result and reformatted.

#include "command_input.h"

#include "loan/loan_fields.h"
#include "loan/notice.h"

#include <string>
#include <vector>

namespace fuzz {

using TextField = std::string loan::LoanFields::*;

enum class ButtonEffect { Enables, EnablesIfWhole, Untouched };

struct CommandContract {
    std::vector<TextField> zeroFilled; // an empty text may become "0"
    bool fillsExtra = false; // an empty Extra Principal may become "0.00"
    bool clearsBalloon = false;
    std::vector<loan::Field> reads;
    std::vector<loan::Notice> notices; // besides NotANumber for a field it reads
    TextField result = nullptr;
    bool resultIsAmount = true; // "###0.00"; otherwise a plain number
    std::vector<TextField> reformatted;
    ButtonEffect button = ButtonEffect::Untouched;
    bool mayEndSilently = false; // success without writing anything
};

const CommandContract& contractOf(Command command);

TextField fieldOf(loan::Field field);

// Every text field of LoanFields with a name for reports.
struct NamedField {
    TextField member;
    const char* name;
};
const std::vector<NamedField>& textFields();

} // namespace fuzz
