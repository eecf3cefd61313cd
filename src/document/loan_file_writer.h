#pragma once

// A loan document as the bytes of a loan file: UTF-8 JSON, every key of the
// format written, in the order the format's description lists them, one key
// a line, so that a file is easy to read and to compare. Save it with
// exporting::writeWholeFile, whole or not at all.

#include "loan_document.h"

#include <QByteArray>

namespace document {

QByteArray loanFileBytes(const LoanDocument& document);

} // namespace document
