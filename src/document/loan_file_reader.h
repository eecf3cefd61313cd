#pragma once

// Reads a loan file strictly and safely: a file that is not JSON, not this
// format, too large, or holds a value of the wrong type or an unknown choice
// is refused with what is wrong, never half read; a missing key takes its
// default, so older files keep opening, and an unknown key is ignored. The
// figures are read as texts, whatever they hold: the commands judge them.

#include "loan_document.h"

#include <QByteArray>
#include <QString>

namespace document {

// Larger files are refused before they are read.
inline constexpr qint64 MaxLoanFileBytes = 1024 * 1024;

enum class ReadProblem {
    None,
    CannotOpen, // detail: the system's reason
    TooLarge,
    NotJson, // detail: the parser's reason and where
    NotLoanFile, // no "format": "quorvane-loan" in a JSON object
    NewerVersion,
    WrongValue, // key: where, e.g. "rateChanges[2].fromPayment"; expected: what it must be
};

// What a value must be, when it is not.
enum class Expected {
    Nothing,
    Text,
    WholeNumber,
    List,
    Entry, // an object in a list
    Date,
    Choice, // detail lists the choices
};

struct ReadFailure {
    ReadProblem problem = ReadProblem::None;
    QString key;
    Expected expected = Expected::Nothing;
    QString detail;

    bool operator==(const ReadFailure&) const = default;
};

struct LoanFileReading {
    LoanDocument document; // only when failure.problem is None
    ReadFailure failure;

    bool ok() const { return failure.problem == ReadProblem::None; }
};

LoanFileReading readLoanFile(const QByteArray& bytes);

// Opens, measures and reads the file at path.
LoanFileReading readLoanFileAt(const QString& path);

} // namespace document
