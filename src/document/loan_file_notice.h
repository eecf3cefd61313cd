#pragma once

// The words the user reads when a loan file cannot be read: the notice
// itself and the one line that says what is wrong, translatable, for the
// window's notice box and the command line alike.

#include "loan_file_reader.h"

#include <QString>

namespace document {

struct LoanFileNotice {
    QString text; // "Loan.qloan is not a loan file this program can read."
    QString detail; // "rateChanges[2].fromPayment must be a whole number"; may be empty
};

// path's file name, without its folder, names the file.
LoanFileNotice loanFileNotice(const QString& path, const ReadFailure& failure);

} // namespace document
