#include "csv_text.h"

#include "loan/rules.h"
#include "screen/grid_columns.h"

#include <QDate>

namespace exporting {

namespace {

QString money(double value)
{
    return QString::number(value == 0 ? 0.0 : value, 'f', 2);
}

QString isoDate(std::chrono::year_month_day date)
{
    return QDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
        static_cast<unsigned>(date.day()))
        .toString(Qt::ISODate);
}

void appendLine(QString& text, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += u',';
        text += csvField(fields[i]);
    }
    text += QLatin1String("\r\n");
}

} // namespace

QString csvField(const QString& text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quoted
        = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return special.contains(c); });
    if (!quoted)
        return text;
    QString field = text;
    field.replace(u'"', QLatin1String("\"\""));
    return u'"' + field + u'"';
}

QByteArray csvText(std::span<const schedule::ScheduleRow> rows)
{
    QString text;
    text.reserve(static_cast<qsizetype>(rows.size() + 1) * 96);
    QStringList titles;
    for (const schedule::GridColumn& column : schedule::ScheduleColumns)
        titles << QString::fromUtf8(column.title);
    appendLine(text, titles);
    for (const schedule::ScheduleRow& row : rows)
        appendLine(text,
            { QString::number(row.period), isoDate(row.date),
                QString::fromStdString(loan::NumberText(row.interestRate)), money(row.principal),
                money(row.payment), money(row.appliedPrincipal), money(row.appliedInterest),
                money(row.totalInterest), money(row.totalPrincipal), money(row.totalExtra) });
    return text.toUtf8();
}

} // namespace exporting
