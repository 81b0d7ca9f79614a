#include "gui/shell/help_panel.h"

#include "gui/map/gdi_canvas.h"
#include "gui/shell/rtf_reader.h"

#include <QEvent>
#include <QFile>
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
    clear();
    file_.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return f.errorString();
    f.close();
    if (!loadRtf(*document(), path)) return tr("The file is not rich text");
    file_ = QFileInfo(path).fileName();
    return std::nullopt;
}

bool HelpPanel::eventFilter(QObject* obj, QEvent* e) {
    if (obj == viewport() && e->type() == QEvent::MouseButtonPress) {
        emit pressed();
        return true;
    }
    return QTextEdit::eventFilter(obj, e);
}

} // namespace kalvinor
