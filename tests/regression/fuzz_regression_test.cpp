// Every fuzz input kept in the repository, replayed through the checks that
// the libFuzzer targets run: the inputs that once found a fault and the seeds.
// A row names the input file; its failure message lists what the input broke.

#include "checks.h"
#include "loan_file_check.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace {

const char* const CorpusFolders[] = { "regression", "corpus" };

// No input may take long: a slow one is a hang in the making.
constexpr qint64 MaxMilliseconds = 5000;

// The core's targets, and the loan file's, which needs Qt.
QList<fuzz::Target> allTargets()
{
    QList<fuzz::Target> all(fuzz::targets().begin(), fuzz::targets().end());
    all.append({ "loan_file", &fuzz::checkLoanFile });
    return all;
}

const fuzz::Target* targetNamed(const QString& name)
{
    static const QList<fuzz::Target> all = allTargets();
    const auto found = std::find_if(
        all.begin(), all.end(), [&](const fuzz::Target& t) { return name == t.name; });
    return found == all.end() ? nullptr : &*found;
}

} // namespace

class FuzzRegressionTest : public QObject {
    Q_OBJECT

private slots:
    void everyFolderIsATarget();
    void replay_data();
    void replay();
};

// A misspelt folder would never be replayed.
void FuzzRegressionTest::everyFolderIsATarget()
{
    for (const char* folder : CorpusFolders) {
        const QDir dir(QStringLiteral(QUORVANE_FUZZ_DIR "/") + folder);
        QVERIFY2(dir.exists(), qPrintable(dir.path()));
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY2(targetNamed(name), qPrintable(dir.filePath(name) + " names no fuzz target"));
    }
}

void FuzzRegressionTest::replay_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    for (const char* folder : CorpusFolders) {
        for (const fuzz::Target& target : allTargets()) {
            const QDir dir(QStringLiteral(QUORVANE_FUZZ_DIR "/%1/%2").arg(folder, target.name));
            for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
                const QString row = QStringLiteral("%1/%2/%3").arg(folder, target.name, file);
                QTest::newRow(qPrintable(row)) << QString(target.name) << dir.filePath(file);
            }
        }
    }
}

void FuzzRegressionTest::replay()
{
    QFETCH(QString, target);
    QFETCH(QString, path);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray input = file.readAll();

    QElapsedTimer timer;
    timer.start();
    const fuzz::Findings findings
        = targetNamed(target)->check(std::string_view(input.constData(), input.size()));
    const qint64 elapsed = timer.elapsed();

    QVERIFY2(findings.empty(), findings.text().c_str());
    QVERIFY2(
        elapsed < MaxMilliseconds, qPrintable(QStringLiteral("the input took %1 ms").arg(elapsed)));
}

QTEST_GUILESS_MAIN(FuzzRegressionTest)
#include "fuzz_regression_test.moc"
