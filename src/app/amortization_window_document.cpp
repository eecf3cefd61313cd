// The loan as a document: New, Open, Open Recent, Save and Save As, the
// title with the file's name and its modified mark, the question before a
// modified loan is given up, files dropped on the window and the loan the
// command line names. The file's format is document's (src/document); the
// window only moves a LoanDocument in and out of its fields.

#include "amortization_window.h"

#include "command_line.h"
#include "command_line_run.h"
#include "notice.h"
#include "numeric_field.h"

#include "document/loan_file_notice.h"
#include "document/loan_file_reader.h"
#include "document/loan_file_writer.h"
#include "edge/dates.h"
#include "edge/notice_box.h"
#include "edge/whole_file.h"
#include "schedule/amortization_engine.h"
#include "schedule/schedule_command.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

const QString LoanSuffix = QStringLiteral("qloan");

QString loanFilter()
{
    return AmortizationWindow::tr("Loan files (*.qloan)");
}

// A single local loan file, or nothing.
QString droppedLoanFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).suffix().compare(LoanSuffix, Qt::CaseInsensitive) == 0 ? path
                                                                                  : QString();
}

// The loan without its start date: a window whose fields and settings are
// all as New leaves them holds nothing worth a question.
bool holdsNoLoan(document::LoanDocument loan)
{
    loan.startDate = {};
    return loan == document::LoanDocument {};
}

} // namespace

void AmortizationWindow::createDocuments()
{
    openDialog_ = [](QWidget* parent, const FileRequest& request) {
        return askForOpenPath(parent, request);
    };
    fileSettings_ = loadLoanFileSettings();

    auto* recentMenu = new QMenu(this);
    recentMenu->setObjectName(QStringLiteral("mnuRecentLoans"));
    for (int index = 0; index < RecentLoans::Limit; ++index) {
        QAction* action = recentMenu->addAction(QString());
        action->setObjectName(QStringLiteral("mnuRecent%1").arg(index + 1));
        connect(action, &QAction::triggered, this, [this, index] { openRecentLoan(index); });
        mnuRecent_.push_back(action);
    }
    recentMenu->addSeparator();
    mnuClearRecent = recentMenu->addAction(tr("Clear List"));
    mnuClearRecent->setObjectName(QStringLiteral("mnuClearRecent"));
    connect(mnuClearRecent, &QAction::triggered, this, &AmortizationWindow::mnuClearRecent_Click);
    mnuOpenRecent->setMenu(recentMenu);
    showRecentLoans();

    // Every input marks the loan modified, or unmodified again when it is
    // back to what was opened or saved.
    for (QLineEdit* field :
        { static_cast<QLineEdit*>(txtNumberOfPayments), static_cast<QLineEdit*>(txtInterestRate),
            static_cast<QLineEdit*>(txtPrincipal), static_cast<QLineEdit*>(txtPaymentAmount),
            txtBalloon, static_cast<QLineEdit*>(txtExtra) })
        connect(field, &QLineEdit::textChanged, this, &AmortizationWindow::showDocumentState);
    connect(dtpStartDate, &QDateEdit::dateChanged, this, &AmortizationWindow::showDocumentState);
    for (QComboBox* box : { cboFrequency, cboCompounding })
        connect(box, &QComboBox::currentIndexChanged, this, &AmortizationWindow::showDocumentState);

    setAcceptDrops(true);
    savedLoan_ = currentDocument();
    showDocumentState();
}

void AmortizationWindow::setOpenDialog(OpenDialog dialog)
{
    openDialog_ = std::move(dialog);
}

document::LoanDocument AmortizationWindow::currentDocument() const
{
    document::LoanDocument loan;
    document::setFields(loan, readFields());
    loan.startDate = dtpStartDate->date();
    loan.settings = settings_;
    return loan;
}

bool AmortizationWindow::isModified() const
{
    return currentDocument() != savedLoan_;
}

QString AmortizationWindow::loanName() const
{
    return loanPath_.isEmpty() ? tr("Untitled") : QFileInfo(loanPath_).fileName();
}

void AmortizationWindow::showDocumentState()
{
    const bool modified = isModified();
    // The window starts with the program's own title; a loan takes its
    // file's name, or "Untitled" once it is typed.
    if (loanPath_.isEmpty() && !modified)
        setWindowTitle(programTitle());
    else
        setWindowTitle(tr("%1[*] — %2").arg(loanName(), programTitle()));
    setWindowFilePath(loanPath_);
    setWindowModified(modified);
}

void AmortizationWindow::showRecentLoans()
{
    const QStringList& paths = fileSettings_.recent.paths();
    for (int index = 0; index < RecentLoans::Limit; ++index) {
        QAction* action = mnuRecent_[std::size_t(index)];
        const bool listed = index < paths.size();
        action->setVisible(listed);
        if (!listed)
            continue;
        // "&1 Loan.qloan" up to "1&0 ...": each its own access key.
        const QString number
            = index + 1 < 10 ? QStringLiteral("&%1").arg(index + 1) : QStringLiteral("1&0");
        action->setText(QStringLiteral("%1 %2").arg(number, QFileInfo(paths[index]).fileName()));
        action->setToolTip(QDir::toNativeSeparators(paths[index]));
        action->setStatusTip(action->toolTip());
    }
    mnuClearRecent->setEnabled(!paths.isEmpty());
}

void AmortizationWindow::remember(const QString& path)
{
    fileSettings_.recent.add(path);
    fileSettings_.lastFolder = QFileInfo(path).absolutePath();
    saveLoanFileSettings(fileSettings_);
    showRecentLoans();
}

bool AmortizationWindow::mayDiscardLoan()
{
    const document::LoanDocument shown = currentDocument();
    if (shown == savedLoan_ || holdsNoLoan(shown))
        return true;
    QMessageBox question(QMessageBox::Warning, programTitle(),
        tr("Do you want to save the changes to %1?").arg(loanName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.setDefaultButton(QMessageBox::Save);
    switch (question.exec()) {
    case QMessageBox::Save:
        return saveLoan();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void AmortizationWindow::mnuNew_Click()
{
    if (!mayDiscardLoan())
        return;
    clearLoan();
    loanPath_.clear();
    savedLoan_ = currentDocument();
    showDocumentState();
}

void AmortizationWindow::mnuOpen_Click()
{
    if (!mayDiscardLoan())
        return;
    const QString path = openDialog_(
        this, { tr("Open Loan"), fileSettings_.lastFolder, loanFilter(), LoanSuffix });
    if (!path.isEmpty())
        readLoanFile(path);
}

void AmortizationWindow::mnuSave_Click()
{
    saveLoan();
}

void AmortizationWindow::mnuSaveAs_Click()
{
    saveLoanAs();
}

void AmortizationWindow::mnuOpenRecent_Click()
{
    // The item opens its submenu; the list it shows is kept up to date.
    showRecentLoans();
}

void AmortizationWindow::mnuClearRecent_Click()
{
    fileSettings_.recent.clear();
    saveLoanFileSettings(fileSettings_);
    showRecentLoans();
}

bool AmortizationWindow::saveLoan()
{
    return loanPath_.isEmpty() ? saveLoanAs() : writeLoan(loanPath_);
}

bool AmortizationWindow::saveLoanAs()
{
    // "Loan 100000 at 7.5.qloan": the figures as the file keeps them.
    const document::LoanDocument loan = currentDocument();
    QString name = loan.principal.empty() || loan.interestRate.empty()
        ? tr("Loan")
        : tr("Loan %1 at %2")
              .arg(QString::fromStdString(loan.principal),
                  QString::fromStdString(loan.interestRate));
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name += QLatin1Char('.') + LoanSuffix;
    if (!loanPath_.isEmpty())
        name = loanPath_;
    else if (!fileSettings_.lastFolder.isEmpty())
        name = QDir(fileSettings_.lastFolder).filePath(name);
    const QString path = saveDialog_(this, { tr("Save Loan"), name, loanFilter(), LoanSuffix });
    return !path.isEmpty() && writeLoan(path);
}

bool AmortizationWindow::writeLoan(const QString& path)
{
    const document::LoanDocument loan = currentDocument();
    if (const std::optional<QString> reason
        = edge::writeWholeFile(path, document::loanFileBytes(loan))) {
        ShowNotice(this, tr("The loan could not be saved."), *reason);
        return false;
    }
    loanPath_ = QFileInfo(path).absoluteFilePath();
    savedLoan_ = loan;
    remember(loanPath_);
    showDocumentState();
    return true;
}

bool AmortizationWindow::readLoanFile(const QString& path)
{
    const document::LoanFileReading reading = document::readLoanFileAt(path);
    if (!reading.ok()) {
        const document::LoanFileNotice notice = document::loanFileNotice(path, reading.failure);
        ShowNotice(this, notice.text, notice.detail);
        return false;
    }
    openLoan(reading.document);
    loanPath_ = QFileInfo(path).absoluteFilePath();
    savedLoan_ = currentDocument();
    remember(loanPath_);
    showDocumentState();
    return true;
}

bool AmortizationWindow::openLoanFile(const QString& path)
{
    return mayDiscardLoan() && readLoanFile(path);
}

void AmortizationWindow::openRecentLoan(int index)
{
    const QStringList& paths = fileSettings_.recent.paths();
    if (index >= paths.size())
        return;
    const QString path = paths[index];
    if (!QFileInfo::exists(path)) {
        fileSettings_.recent.remove(path);
        saveLoanFileSettings(fileSettings_);
        showRecentLoans();
        ShowNotice(this,
            tr("%1 no longer exists; it has been removed from the list of recent loans.")
                .arg(QFileInfo(path).fileName()));
        return;
    }
    openLoanFile(path);
}

void AmortizationWindow::openLoan(const document::LoanDocument& loan)
{
    clearLoan();
    const loan::LoanFields fields = document::fieldsOf(loan);
    txtNumberOfPayments->setFigure(fields.numberOfPayments);
    txtInterestRate->setFigure(fields.interestRate);
    txtPrincipal->setFigure(fields.principal);
    txtPaymentAmount->setFigure(fields.paymentAmount);
    txtBalloon->setText(fieldText(fields.balloon));
    txtExtra->setFigure(fields.extra);
    if (loan.startDate.isValid())
        dtpStartDate->setDate(loan.startDate);
    settings_ = loan.settings;
    showLoanSettings();

    // Terms that cannot be scheduled simply stay in the fields: the user
    // meets their notice at the next command, as if they were typed.
    loan::LoanFields trial = readFields();
    loan::LoanTerms terms = terms_;
    schedule::ScheduleResult result;
    if (schedule::runSchedule(
            trial, terms, settings_, *engine_, edge::toYmd(dtpStartDate->date()), result)
            .ok())
        btnSchedule_Click();
}

void AmortizationWindow::openCommandLineLoan(const CommandLine& line)
{
    if (!line.loanFile.isEmpty() && !readLoanFile(line.loanFile))
        return;
    if (line.overrides == LoanOverrides {})
        return;
    // The overrides show as changes to the file, or to an untitled loan.
    const CommandLoan named = commandLineLoan(line);
    if (!named.err.isEmpty())
        return;
    document::LoanDocument loan = named.loan;
    if (!loan.startDate.isValid())
        loan.startDate = dtpStartDate->date();
    openLoan(loan);
    showDocumentState();
}

void AmortizationWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!droppedLoanFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void AmortizationWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedLoanFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has ended: the question and the notices are modal.
    QTimer::singleShot(0, this, [this, path] { openLoanFile(path); });
}
