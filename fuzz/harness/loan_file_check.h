#pragma once

// The loan file reader's fuzz check. Apart from checks.h because it needs
// Qt Core (the reader is built on Qt's JSON), which the other checks avoid.

#include "findings.h"

#include <string_view>

namespace fuzz {

// The input's first byte picks how the rest is used:
// - as the bytes of a file: the reader refuses it with a notice of one line
//   and nothing read, or reads it; a read document holds exactly the JSON's
//   texts, and written back and read again it is the same document;
// - as a document built from the bytes: written and read back it is equal;
// - as a JSON object of the file's keys, each of the right type or another:
//   read when every value has its type (each read as it stands), refused
//   naming a key of the wrong type otherwise.
Findings checkLoanFile(std::string_view input);

} // namespace fuzz
