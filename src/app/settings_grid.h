#pragma once

// The editable grid the loan settings' dialogs share: a list of rows of
// texts, a view that edits them cell by cell with the main fields' key
// filters, and the buttons that add and remove rows.
//
// The rows hold the texts in the commands' form ("." as the decimal point,
// a choice as its index), the form loan::LoanSettings keeps; the grid shows
// and edits them in the user's locale, and shows each payment number with
// the date that payment falls on.

#include "numeric_field.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class QTableView;

// The date a payment, counted from 1, falls on; an invalid date when it is
// not known, and the number then shows alone.
using PaymentDate = std::function<QDate(int payment)>;

// The one kind of field that takes a figure in the settings' dialogs: the
// main fields' own, so that their key filters and locale rules hold here too.
NumericField* settingsFigureField(FigureKind kind, QWidget* parent);

struct SettingsGridColumn {
    enum class Kind {
        PaymentNumber, // digits, shown with the payment's date
        Figure, // a rate or an amount, with decimals
        Choice, // one of `choices`, held as its index
    };
    QString title;
    Kind kind = Kind::Figure;
    QStringList choices;
    QString blankText; // what an empty cell says, greyed ("to the end")
    FigureKind figure = FigureKind::Amount; // the separators a Figure column reads
};

class SettingsGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Whether a cell takes part in its row (a once-only prepayment has no
    // To Payment); a cell that does not is shown empty and not edited.
    using CellUsed = std::function<bool(const QStringList& row, int column)>;

    SettingsGridModel(QList<SettingsGridColumn> columns, PaymentDate date, QObject* parent);

    // Rows kept in the order of this payment-number column, or -1 for the
    // order the user made.
    void setOrderColumn(int column);
    void setCellUsed(CellUsed used);

    const QList<SettingsGridColumn>& columns() const { return columns_; }
    const QList<QStringList>& rows() const { return rows_; }
    void setRows(QList<QStringList> rows);
    // The row's index once it is in its place.
    int addRow(const QStringList& row);
    void removeRowAt(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QString shownText(int row, int column) const;
    bool used(int row, int column) const;
    void keepOrder();

    QList<SettingsGridColumn> columns_;
    PaymentDate date_;
    QList<QStringList> rows_;
    int orderColumn_ = -1;
    CellUsed cellUsed_;
};

// The grid with its Add and Remove buttons beside it.
class SettingsGrid : public QWidget {
    Q_OBJECT

public:
    struct Names {
        const char* grid;
        const char* add;
        const char* remove;
    };

    SettingsGrid(SettingsGridModel* model, Names names, QWidget* parent);

    SettingsGridModel* model() const { return model_; }
    QTableView* view() const { return view_; }

    // A new row with these texts, its cell `editColumn` open for typing.
    void addRow(const QStringList& row, int editColumn);
    // Shows the row a notice names, counted from 1.
    void showRow(int row);

signals:
    // The dialog knows what a new row holds.
    void addClicked();

private:
    void removeCurrentRow();
    void updateRemoveEnabled();

    SettingsGridModel* model_;
    QTableView* view_;
    QPushButton* btnRemove_;
};
