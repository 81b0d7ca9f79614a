#pragma once
// The help text panel that slides over the map: a read-only rich-text view
// loaded from the RTF help files of the data directory.

#include <QTextEdit>

#include <optional>

namespace kalvinor {

class HelpPanel : public QTextEdit {
    Q_OBJECT
  public:
    explicit HelpPanel(QWidget* parent = nullptr);

    // Clears the panel and loads the RTF file at `path`. Returns the system's
    // description of the error when the file cannot be read (the panel is then
    // left empty).
    std::optional<QString> load(const QString& path);
    QString file() const { return file_; } // the file shown, empty when none

  signals:
    void pressed(); // a mouse press on the text hides the panel

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    QString file_;
};

} // namespace kalvinor
