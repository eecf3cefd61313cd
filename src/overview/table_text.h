#pragma once

// A grid's cells as tab-separated text, for the clipboard: the selected
// cells' rectangle, or the whole grid under its titles when nothing is
// selected. A cell gives its copyRole text where it has one, else its
// display text.

#include <QModelIndexList>
#include <QString>

class QAbstractItemModel;

namespace overview {

QString tableText(const QAbstractItemModel& model, const QModelIndexList& selected,
    int copyRole = Qt::DisplayRole);

} // namespace overview
