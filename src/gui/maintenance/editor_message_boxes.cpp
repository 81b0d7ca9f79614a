#include "gui/maintenance/editor_message_boxes.h"

#include <QMessageBox>

namespace kalvinor {

namespace {

// The editors' texts are single-byte Romanian without diacritics.
QString text(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}

} // namespace

void EditorMessageBoxes::warn(const std::string& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Mesaj de atentionare !"), text(message),
                    QMessageBox::Ok, parent_);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

bool EditorMessageBoxes::ask(const std::string& question) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Mesaj de confirmare !"),
                    text(question), QMessageBox::Yes | QMessageBox::No, parent_);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}

void EditorMessageBoxes::notice(const std::string& message) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Kalvinor"), text(message),
                    QMessageBox::Ok, parent_);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace kalvinor
