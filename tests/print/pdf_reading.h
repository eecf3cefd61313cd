#pragma once

// Reads back a printed PDF: its pages counted from the file itself, and its
// text, page by page, through pdftotext (poppler-utils).

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

namespace print_test {

// The page objects of the file ("/Type /Page", not "/Type /Pages").
inline int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString content = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return static_cast<int>(content.count(page));
}

// The text of each page, laid out as printed; nullopt when pdftotext is missing or fails.
inline std::optional<QStringList> pdfTextPages(const QString& path)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(pdftotext, { QStringLiteral("-layout"), path, QStringLiteral("-") });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The period numbers of the schedule rows on a page, read from the lines that
// begin with a period number followed by a date in the M/d/yy form.
inline QList<int> periodsOnPage(const QString& pageText, QStringList* dates = nullptr)
{
    static const QRegularExpression row(
        QStringLiteral("^[ \\t]*(\\d+)[ \\t]+(\\d{1,2}/\\d{1,2}/\\d{2})\\b"),
        QRegularExpression::MultilineOption);
    QList<int> periods;
    for (auto it = row.globalMatch(pageText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        periods.append(match.captured(1).toInt());
        if (dates)
            dates->append(match.captured(2));
    }
    return periods;
}

} // namespace print_test
