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

    // Clears the panel and loads the RTF file at `cale`. Returns the system's
    // description of the error when the file cannot be read (the panel is then
    // left empty).
    std::optional<QString> incarca(const QString& cale);
    QString fisier() const { return fisier_; } // the file shown, empty when none

  signals:
    void apasat(); // a mouse press on the text hides the panel

  protected:
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    QString fisier_;
};

} // namespace kalvinor
