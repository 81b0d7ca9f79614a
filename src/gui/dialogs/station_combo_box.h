#pragma once
// A station name box: an editable combo box holding the sorted station list;
// while the user types, the list that drops down under it narrows to the names
// that match, without regard to case or Romanian diacritics.

#include <QComboBox>
#include <QSortFilterProxyModel>
#include <QStringList>

class QCompleter;
class QStandardItemModel;

namespace kalvinor {

// The rows of the station list that match a typed text: names starting with it
// first, then names with a word starting with it, then the rest containing it;
// each group in the list's order.
class StationNameFilter : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    explicit StationNameFilter(QObject* parent = nullptr);
    void setTypedText(const QString& text);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    int rank(int sourceRow) const;
    std::u16string folded_;
};

class StationComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit StationComboBox(QWidget* parent = nullptr);

    // The names in the order given (already sorted), replacing any list.
    void setNames(const QStringList& names);
    // The names the narrowed list shows now, in order.
    QStringList narrowedNames() const;
    QCompleter* narrowingCompleter() const { return completer_; }

  private:
    void narrow(const QString& text);

    QStandardItemModel* names_;
    StationNameFilter* filter_;
    QCompleter* completer_;
};

} // namespace kalvinor
