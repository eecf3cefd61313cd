/*
 * Provides the editable grid behind the settings dialogs. SettingsGridModel holds each row as a
 * list of strings in command form (a choice's index, a "."-decimal figure, or a payment number),
 * and shows them in the locale's form. It can hide cells through a CellUsed predicate and keep its
 * rows sorted by one column. SettingsGridDelegate edits a cell with a combo box or a NumericField,
 * and setData converts the editor's text back to command form. SettingsGrid puts the view next to
 * Add and Remove buttons, takes ownership of the model, and opens new rows for editing.
 */
#include "settings_grid.h"

#include "field_text.h"

#include "edge/dates.h"
#include "loan/settings_check.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <numeric>

// Both the grid's cell editors and the dialogs' own fields are made here, so all of them get the
// same kind of field.
NumericField* settingsFigureField(FigureKind kind, QWidget* parent)
{
    return new NumericField(kind, parent);
}

namespace {

using Kind = SettingsGridColumn::Kind;

// A payment number's place in the order; an unreadable one goes last.
int orderKey(const QString& text)
{
    // INT_MAX sorts an empty or unreadable payment number after every readable one.
    return loan::readPaymentNumber(text.toStdString()).value_or(INT_MAX);
}

// Edits a cell with the field its column takes: a figure field, or a list
// of the column's choices.
class SettingsGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A PaymentNumber column edits as a Count; a Figure column edits with the column's own figure
    // kind.
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const SettingsGridColumn& column = columnOf(index);
        if (column.kind == Kind::Choice) {
            auto* choices = new QComboBox(parent);
            choices->addItems(column.choices);
            // A choice is made when it is picked, not when the cell is left.
            connect(choices, &QComboBox::activated, this, [this, choices] {
                // createEditor is const, but commitData is a non-const signal, so it is emitted
                // through a non-const pointer to this same delegate.
                auto* self = const_cast<SettingsGridDelegate*>(this);
                emit self->commitData(choices);
            });
            return choices;
        }
        return settingsFigureField(
            column.kind == Kind::PaymentNumber ? FigureKind::Count : column.figure, parent);
    }

    // A figure cell's EditRole text is already in the locale's form (see data), so the field shows
    // it as the user would type it.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* choices = qobject_cast<QComboBox*>(editor))
            choices->setCurrentIndex(index.data(Qt::EditRole).toInt());
        else if (auto* field = qobject_cast<QLineEdit*>(editor))
            field->setText(index.data(Qt::EditRole).toString());
    }

    // Hands the editor's raw value to the model; setData clamps a choice and turns a figure back
    // into command form.
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* choices = qobject_cast<QComboBox*>(editor))
            model->setData(index, choices->currentIndex(), Qt::EditRole);
        else if (auto* field = qobject_cast<QLineEdit*>(editor))
            model->setData(index, field->text(), Qt::EditRole);
    }

private:
    // Assumes the view's model is a SettingsGridModel, which SettingsGrid always sets.
    static const SettingsGridColumn& columnOf(const QModelIndex& index)
    {
        return static_cast<const SettingsGridModel*>(index.model())->columns()[index.column()];
    }
};

} // namespace

SettingsGridModel::SettingsGridModel(
    QList<SettingsGridColumn> columns, PaymentDate date, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(std::move(columns))
    , date_(std::move(date))
{
}

void SettingsGridModel::setOrderColumn(int column)
{
    orderColumn_ = column;
    keepOrder();
}

void SettingsGridModel::setCellUsed(CellUsed used)
{
    cellUsed_ = std::move(used);
}

// The rows are taken whole and then sorted, if an order column is set.
void SettingsGridModel::setRows(QList<QStringList> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    keepOrder();
}

// The persistent index follows the new row through keepOrder's sort, so the row number returned is
// where the row ended up. For example, on rate rows 13 and 37, adding 25 returns 1.
int SettingsGridModel::addRow(const QStringList& row)
{
    const int at = static_cast<int>(rows_.size());
    beginInsertRows({}, at, at);
    rows_.append(row);
    endInsertRows();
    QPersistentModelIndex added(index(at, 0));
    keepOrder();
    return added.row();
}

// An out-of-range row is ignored.
void SettingsGridModel::removeRowAt(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    beginRemoveRows({}, row, row);
    rows_.removeAt(row);
    endRemoveRows();
}

int SettingsGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SettingsGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// With no predicate, every cell is used. `row` must be within rows_.
bool SettingsGridModel::used(int row, int column) const
{
    return !cellUsed_ || cellUsed_(rows_[row], column);
}

// An unused cell shows nothing, whatever it stores. A choice index outside the choices shows as
// empty. A payment number with a date shows as, for example, "25 (date)"; without a date function,
// or with 0, an unreadable number or an invalid date, it shows the bare text.
QString SettingsGridModel::shownText(int row, int column) const
{
    if (!used(row, column))
        return {};
    const SettingsGridColumn& kind = columns_[column];
    const QString text = rows_[row].value(column);
    switch (kind.kind) {
    case Kind::Choice:
        return kind.choices.value(text.toInt());
    case Kind::Figure:
        return fieldText(text.toStdString());
    case Kind::PaymentNumber: {
        if (text.isEmpty())
            return kind.blankText;
        const std::optional<int> payment = loan::readPaymentNumber(text.toStdString());
        const QDate date = payment && *payment > 0 && date_ ? date_(*payment) : QDate();
        if (!date.isValid())
            return text;
        return tr("%1 (%2)").arg(text, edge::shortDateText(date));
    }
    }
    return text;
}

// EditRole gives a choice as its int index and a figure in the locale's form, which are what the
// delegate's editors expect. An empty payment number is painted in the placeholder colour, to set
// blankText apart from a typed value.
QVariant SettingsGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const int row = index.row();
    const int column = index.column();
    const SettingsGridColumn& kind = columns_[column];
    switch (role) {
    case Qt::DisplayRole:
        return shownText(row, column);
    case Qt::EditRole:
        if (kind.kind == Kind::Choice)
            return rows_[row].value(column).toInt();
        if (kind.kind == Kind::Figure)
            return fieldText(rows_[row].value(column).toStdString());
        return rows_[row].value(column);
    case Qt::ForegroundRole:
        if (kind.kind == Kind::PaymentNumber && rows_[row].value(column).isEmpty())
            return QApplication::palette().brush(QPalette::PlaceholderText);
        return {};
    case Qt::TextAlignmentRole:
        if (kind.kind == Kind::Choice)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant SettingsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return columns_.value(section).title;
    // Rows are numbered from 1, as SettingsIssue rows are.
    return section + 1; // the row a notice names
}

// An unused cell can still be selected but not edited, and setData refuses it too.
Qt::ItemFlags SettingsGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (used(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// A choice is clamped to the choices; for example, 5 with three choices stores "2". A figure is
// stored in command form; other text is stored as given. A row shorter than the columns is padded
// first, so the index always exists.
bool SettingsGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const SettingsGridColumn& kind = columns_[index.column()];
    QString text;
    if (kind.kind == Kind::Choice)
        text = QString::number(std::clamp(value.toInt(), 0, int(kind.choices.size()) - 1));
    else if (kind.kind == Kind::Figure)
        text = QString::fromStdString(commandText(value.toString(), kind.figure));
    else
        text = value.toString();
    QStringList& row = rows_[index.row()];
    while (row.size() < columns_.size())
        row.append(QString());
    row[index.column()] = text;
    // A choice can change which cells of its row are used.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    if (index.column() == orderColumn_)
        keepOrder();
    return true;
}

// Uses a stable sort, so rows with equal keys, such as several unreadable ones, keep their order.
// If the order is already the identity, nothing is emitted. Otherwise newRow maps each old row to
// its new place, and the persistent indexes (the view's current cell, addRow's tracked row) move
// with their rows.
void SettingsGridModel::keepOrder()
{
    if (orderColumn_ < 0)
        return;
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return orderKey(rows_[a].value(orderColumn_)) < orderKey(rows_[b].value(orderColumn_));
    });
    if (std::is_sorted(order.begin(), order.end()))
        return;

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<QStringList> sorted;
    std::vector<int> newRow(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.append(rows_[order[i]]);
        newRow[order[i]] = static_cast<int>(i);
    }
    rows_ = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& old : before)
        after.append(index(newRow[old.row()], old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// setParent gives the grid ownership of the model. With AnyKeyPressed, typing in a selected cell
// starts editing it.
SettingsGrid::SettingsGrid(SettingsGridModel* model, Names names, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , view_(new QTableView(this))
    , btnRemove_(new QPushButton(tr("&Remove"), this))
{
    model_->setParent(this);
    view_->setObjectName(QLatin1String(names.grid));
    view_->setModel(model_);
    view_->setItemDelegate(new SettingsGridDelegate(view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectItems);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    auto* btnAdd = new QPushButton(tr("&Add"), this);
    btnAdd->setObjectName(QLatin1String(names.add));
    btnRemove_->setObjectName(QLatin1String(names.remove));
    // Enter in the grid is the dialog's OK, not a click on the last button.
    btnAdd->setAutoDefault(false);
    btnRemove_->setAutoDefault(false);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnRemove_);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);

    connect(btnAdd, &QPushButton::clicked, this, [this] { emit addClicked(); });
    connect(btnRemove_, &QPushButton::clicked, this, &SettingsGrid::removeCurrentRow);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &SettingsGrid::updateRemoveEnabled);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &SettingsGrid::updateRemoveEnabled);
    connect(model_, &QAbstractItemModel::modelReset, this, &SettingsGrid::updateRemoveEnabled);
    updateRemoveEnabled();
}

// Opens the cell in the row's sorted place, not necessarily the last row.
void SettingsGrid::addRow(const QStringList& row, int editColumn)
{
    const QModelIndex cell = model_->index(model_->addRow(row), editColumn);
    view_->setCurrentIndex(cell);
    view_->setFocus();
    view_->edit(cell);
}

// `row` counts from 1, as a notice does; 0 or a row past the end does nothing.
void SettingsGrid::showRow(int row)
{
    const QModelIndex cell = model_->index(row - 1, 0);
    if (!cell.isValid())
        return;
    view_->setCurrentIndex(cell);
    view_->scrollTo(cell);
    view_->setFocus();
}

// With no current cell, the last row goes. Afterwards the current cell moves to the same position,
// or to the new last row, so repeated clicks keep removing rows.
void SettingsGrid::removeCurrentRow()
{
    const QModelIndex current = view_->currentIndex();
    const int row = current.isValid() ? current.row() : model_->rowCount() - 1;
    model_->removeRowAt(row);
    if (model_->rowCount() > 0)
        view_->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
}

// Called after every insert, remove and reset, so Remove is enabled exactly when there is a row.
void SettingsGrid::updateRemoveEnabled()
{
    btnRemove_->setEnabled(model_->rowCount() > 0);
}
