#pragma once

// How QCOMPARE shows the core's records when they differ: every member, so a
// difference in any of them can be read off the failure.

#include "loan/loan_fields.h"
#include "loan/notice.h"

#include <QString>
#include <QtTest>

namespace loan {

inline char* toString(const LoanFields& f)
{
    const auto text
        = QStringLiteral("n=\"%1\" rate=\"%2\" principal=\"%3\" payment=\"%4\" "
                         "balloon=\"%5\" extra=\"%6\" interestSaved=\"%7\" "
                         "paymentsSaved=\"%8\" schedule=%9")
              .arg(QString::fromStdString(f.numberOfPayments),
                  QString::fromStdString(f.interestRate), QString::fromStdString(f.principal),
                  QString::fromStdString(f.paymentAmount), QString::fromStdString(f.balloon),
                  QString::fromStdString(f.extra), QString::fromStdString(f.interestSaved),
                  QString::fromStdString(f.paymentsSaved),
                  f.scheduleEnabled ? u"enabled" : u"disabled");
    return qstrdup(text.toUtf8().constData());
}

inline char* toString(const Outcome& outcome)
{
    return qstrdup(QStringLiteral("notice %1, field %2")
                       .arg(static_cast<int>(outcome.notice))
                       .arg(static_cast<int>(outcome.field))
                       .toUtf8()
                       .constData());
}

} // namespace loan
