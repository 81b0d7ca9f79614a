#pragma once
// Saving a connection of the connections window as an iCalendar file: Ctrl+S
// saves the connection on show, the context menu of a connection's number saves
// that one. The file's text is made in the core (connection_calendar.h).

#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class QMenu;
class QPoint;

namespace kalvinor {

class TForm4;

class CalendarExport : public QObject {
    Q_OBJECT
  public:
    explicit CalendarExport(TForm4& window);

    // Asks for the file to write (the argument is the proposed path); an empty text
    // cancels. A save dialog unless tests put their own answer here.
    using FileChooser = std::function<QString(const QString& proposal)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // Saves connection `number` (1-based) of the list; true when the file was written.
    bool save(int number);
    // The connection Ctrl+S saves: the one on show, else the best one; 0 = none.
    int connectionOnShow() const;

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    QString chooseWithDialog(const QString& proposal);

    TForm4& f_;
    FileChooser chooseFile_;
};

} // namespace kalvinor
