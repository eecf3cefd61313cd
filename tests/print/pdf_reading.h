#pragma once

// Reads back a printed PDF: its pages and fonts from the file itself, its
// text, page by page and word by word, through pdftotext, and its pages as
// images through pdftoppm (both poppler-utils).

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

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

enum class TextOrder {
    Layout, // laid out as printed
    Drawn, // in the order it was drawn: a title wrapped in its cell reads as one
};

// The text of each page; nullopt when pdftotext is missing or fails.
inline std::optional<QStringList> pdfTextPages(
    const QString& path, TextOrder order = TextOrder::Layout)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(pdftotext,
        { order == TextOrder::Layout ? QStringLiteral("-layout") : QStringLiteral("-raw"), path,
            QStringLiteral("-") });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Every page drawn at `dpi` dots per inch; empty when pdftoppm is missing or fails.
inline QList<QImage> pdfPageImages(const QString& path, int dpi)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir dir;
    if (pdftoppm.isEmpty() || !dir.isValid())
        return {};
    QProcess process;
    process.start(pdftoppm,
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), path,
            dir.filePath(QStringLiteral("page")) });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    QList<QImage> pages;
    const QStringList files
        = QDir(dir.path()).entryList({ QStringLiteral("page-*.png") }, QDir::Files, QDir::Name);
    // pdftoppm pads the page numbers to one width, so the names sort in page order.
    for (const QString& file : files)
        pages.append(QImage(dir.filePath(file)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

// The faces of the fonts the file embeds, by their PostScript names with
// any subset tag taken off ("LiberationSans-Bold").
inline QSet<QString> pdfFontFaces(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString content = QString::fromLatin1(file.readAll());
    static const QRegularExpression baseFont(
        QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/<>\\[\\]()]+)"));
    QSet<QString> faces;
    for (auto it = baseFont.globalMatch(content); it.hasNext();)
        faces.insert(it.next().captured(1));
    return faces;
}

// A word of a page and the box its glyphs take, in points from the page's
// top-left corner.
struct PdfWord {
    QString text;
    QRectF box;
};

// The words of one page (1-based) as pdftotext -bbox finds them; none when
// pdftotext is missing or fails.
inline QList<PdfWord> pdfWords(const QString& path, int page)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess process;
    process.start(pdftotext,
        { QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
            QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-") });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
        "([^<]*)</word>"));
    QList<PdfWord> words;
    const QString xhtml = QString::fromUtf8(process.readAllStandardOutput());
    for (auto it = word.globalMatch(xhtml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        words.append({ match.captured(5),
            QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())) });
    }
    return words;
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
