/*
 * Pairs an editable combo box with a completer whose model is a sorting filter over the same
 * station list. setNames stores each row's folded name once. Every edit by the user sends the text
 * to the filter, which folds it, drops the rows whose nameMatch rank is negative and orders the
 * rest by rank and then by original row. The completer's popup is then shown or hidden.
 */
#include "gui/dialogs/station_combo_box.h"

#include "core/dialogs/station_name_match.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStandardItemModel>

namespace kalvinor {

namespace {

// Folded text of each row, kept so that filtering does not fold 2500 names per key.
constexpr int kFoldedRole = Qt::UserRole + 1;

std::u16string utf16(const QString& text) {
    // QString stores UTF-16 code units, so its buffer is read as char16_t without conversion;
    // size() counts those units.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

StationNameFilter::StationNameFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

void StationNameFilter::setTypedText(const QString& text) {
    folded_ = foldName(utf16(text.trimmed()));
    invalidate();
    // sort(0) makes the proxy order its rows through lessThan rather than keep the source order.
    sort(0);
}

int StationNameFilter::rank(int sourceRow) const {
    const QString folded = sourceModel()->index(sourceRow, 0).data(kFoldedRole).toString();
    return nameMatch(utf16(folded), folded_);
}

bool StationNameFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return rank(sourceRow) >= 0;
}

bool StationNameFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int a = rank(left.row());
    const int b = rank(right.row());
    // Example: a rank-0 row comes before a rank-2 row, and rows of equal rank keep the station
    // list's order.
    if (a != b) return a < b;
    return left.row() < right.row();
}

StationComboBox::StationComboBox(QWidget* parent)
    : QComboBox(parent), names_(new QStandardItemModel(this)), filter_(new StationNameFilter(this)),
      completer_(new QCompleter(this)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(10);
    setModel(names_);
    filter_->setSourceModel(names_);
    completer_->setModel(filter_);
    // UnfilteredPopupCompletion shows the proxy's rows as they are, so the completer adds no
    // prefix filtering of its own on top of the narrowing.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setMaxVisibleItems(10);
    setCompleter(completer_);
    connect(lineEdit(), &QLineEdit::textEdited, this, &StationComboBox::narrow);
}

void StationComboBox::setNames(const QStringList& names) {
    names_->clear();
    for (const QString& name : names) {
        auto* item = new QStandardItem(name);
        const std::u16string folded = foldName(utf16(name));
        item->setData(QString::fromStdU16String(folded), kFoldedRole);
        names_->appendRow(item);
    }
    filter_->setTypedText(QString());
    setCurrentIndex(-1);
    setEditText(QString());
}

QStringList StationComboBox::narrowedNames() const {
    QStringList names;
    for (int row = 0; row < filter_->rowCount(); ++row)
        names << filter_->index(row, 0).data().toString();
    return names;
}

void StationComboBox::narrow(const QString& text) {
    filter_->setTypedText(text);
    // Empty text or no match hides the popup instead of offering the whole list or an empty one.
    if (text.trimmed().isEmpty() || filter_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    completer_->complete();
}

} // namespace kalvinor
