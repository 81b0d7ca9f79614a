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
    const QFont implicit = fontCelula(QStringLiteral("Times New Roman"), 12, 0, 700);
    setFont(implicit);
    document()->setDefaultFont(implicit);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, QColor(255, 0, 0));
    setPalette(pal);
    viewport()->installEventFilter(this);
    hide();
}

std::optional<QString> HelpPanel::incarca(const QString& cale) {
    clear();
    fisier_.clear();
    QString eroare;
    const auto rtf = readRtfFile(cale, eroare);
    if (!rtf) return eroare;
    if (!parseRtf(*document(), *rtf)) return tr("The file is not rich text");
    fisier_ = QFileInfo(cale).fileName();
    return std::nullopt;
}

bool HelpPanel::eventFilter(QObject* obj, QEvent* e) {
    if (obj == viewport() && e->type() == QEvent::MouseButtonPress) {
        emit apasat();
        return true;
    }
    return QTextEdit::eventFilter(obj, e);
}

} // namespace kalvinor
