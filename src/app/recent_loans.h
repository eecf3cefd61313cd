#pragma once

// The loan files the user opened or saved last, newest first, and the folder
// the file dialogs start in. Nothing else of the window is kept between
// runs: the start state stays as it is.

#include <QString>
#include <QStringList>

class RecentLoans {
public:
    static constexpr int Limit = 10;

    explicit RecentLoans(QStringList paths = {});

    const QStringList& paths() const { return paths_; }
    // To the front, once, the oldest dropped past the limit.
    void add(const QString& path);
    void remove(const QString& path);
    void clear() { paths_.clear(); }

private:
    QStringList paths_;
};

struct LoanFileSettings {
    QString lastFolder; // empty: the user's documents folder
    RecentLoans recent;
};

// From and to the user's settings, under the product's organisation and
// application names.
LoanFileSettings loadLoanFileSettings();
void saveLoanFileSettings(const LoanFileSettings& settings);
