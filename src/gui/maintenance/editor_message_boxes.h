#pragma once
// The editors' message boxes: warnings "Mesaj de atentionare !" and Yes/No
// questions "Mesaj de confirmare !" and plain notices, all top-most.

#include "core/maintenance/train_editor.h"

class QWidget;

namespace kalvinor {

class EditorMessageBoxes : public EditorDialogs {
  public:
    explicit EditorMessageBoxes(QWidget* parent) : parent_(parent) {}
    void warn(const std::string& text) override;
    bool ask(const std::string& text) override;
    void notice(const std::string& text) override;
    void setParent(QWidget* parent) { parent_ = parent; }

  private:
    QWidget* owner() const;
    QWidget* parent_;
};

} // namespace kalvinor
