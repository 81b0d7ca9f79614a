#include "gui/maintenance/editor_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace kalvinor {

namespace {

// The editors' texts are single-byte Romanian without diacritics.
QString text(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}

} // namespace

// Over the editor in use (several may be open), else over the train editor.
QWidget* EditorMessageBoxes::owner() const {
    QWidget* active = QApplication::activeWindow();
    return active ? active : parent_;
}

void EditorMessageBoxes::warn(const std::string& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Mesaj de atentionare !"), text(message),
                    QMessageBox::Ok, owner());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

bool EditorMessageBoxes::ask(const std::string& question) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Mesaj de confirmare !"),
                    text(question), QMessageBox::Yes | QMessageBox::No, owner());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}

// The plain box: the program's name as title, no icon; top-most like the via
// editor that shows it.
void EditorMessageBoxes::notice(const std::string& message) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Kalvinor"), text(message), QMessageBox::Ok,
                    owner());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace kalvinor
