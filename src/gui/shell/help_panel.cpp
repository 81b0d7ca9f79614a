/*
 * A read-only rich-text help pane with a red, bold, white-backed default look, hidden until shown.
 * load clears the document and the file name, reads the file as RTF and parses it into the
 * document. Only on success does it record the file's name; otherwise it returns the error text. A
 * mouse press on the viewport emits pressed and is swallowed.
 */
#include "gui/shell/help_panel.h"

#include "gui/map/gdi_canvas.h"
#include "gui/shell/rtf_reader.h"

#include <QEvent>
#include <QFileInfo>

namespace kalvinor {

HelpPanel::HelpPanel(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Red bold "Times New Roman", 12 pixels high, on white: what unformatted text shows in.
    const QFont defaultFont = cellFont(QStringLiteral("Times New Roman"), 12, 0, 700);
    setFont(defaultFont);
    document()->setDefaultFont(defaultFont);
    QPalette pale = palette();
    pale.setColor(QPalette::Base, Qt::white);
    pale.setColor(QPalette::Text, QColor(255, 0, 0));
    setPalette(pale);
    viewport()->installEventFilter(this);
    hide();
}

std::optional<QString> HelpPanel::load(const QString& path) {
    // Clearing first means a failed load leaves an empty pane and no file name.
    clear();
    file_.clear();
    QString error;
    const auto rtf = readRtfFile(path, error);
    if (!rtf) return error;
    if (!parseRtf(*document(), *rtf)) return tr("The file is not rich text");
    file_ = QFileInfo(path).fileName();
    return std::nullopt;
}

bool HelpPanel::eventFilter(QObject* obj, QEvent* e) {
    // Returning true keeps the press from reaching the text edit itself.
    if (obj == viewport() && e->type() == QEvent::MouseButtonPress) {
        emit pressed();
        return true;
    }
    return QTextEdit::eventFilter(obj, e);
}

} // namespace kalvinor
