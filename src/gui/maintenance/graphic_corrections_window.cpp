/*
 * Builds a small top-most window over a GraphicCorrections object, with two mode radio buttons, a
 * text box, a box of up to three digits and eight command buttons. Each user action and each map
 * click handed in goes through run(). run copies the two boxes into the core's GraphicForm and
 * makes one GraphicCorrections call. It then writes the form's caption, mode, text and number back
 * into the widgets and emits mapChanged so the map can redraw. run does nothing while pushForm is
 * writing the widgets. Closing the window calls the core's close() and emits mapChanged as well.
 */
#include "gui/maintenance/graphic_corrections_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kalvinor {

namespace {

QString latin1(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}
std::string toLatin1(const QString& s) {
    return s.toLatin1().toStdString();
}

} // namespace

GraphicCorrectionsWindow::GraphicCorrectionsWindow(GraphicCorrections& corrections, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), corrections_(corrections) {
    build();
    pushForm();
    resize(460, 200);
}

void GraphicCorrectionsWindow::build() {
    setObjectName(QStringLiteral("Form10"));
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(10, 8, 10, 8);
    root->setSpacing(12);

    auto* left = new QVBoxLayout;
    auto* kind = new QGroupBox(QStringLiteral("Tip corectie"), this);
    auto* kg = new QVBoxLayout(kind);
    network_ = new QRadioButton(QStringLiteral("Retea"), kind);
    network_->setObjectName(QStringLiteral("RadioButton1"));
    labels_ = new QRadioButton(QStringLiteral("Nume gari"), kind);
    labels_->setObjectName(QStringLiteral("RadioButton2"));
    kg->addWidget(network_);
    kg->addWidget(labels_);
    left->addWidget(kind);

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(2);
    fields->addWidget(new QLabel(QStringLiteral("Nod Segmente sau "), this), 0, 0);
    fields->addWidget(new QLabel(QStringLiteral("Nume gara"), this), 1, 0);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("Edit1"));
    text_->setMaxLength(25);
    fields->addWidget(text_, 2, 0);
    fields->addWidget(new QLabel(QStringLiteral("Nr. segment"), this), 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Nr.nume gara"), this), 1, 1);
    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("MaskEdit1"));
    // The number box accepts zero to three digits, so an empty value can reach the form.
    number_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    number_->setMaximumWidth(60);
    number_->setStyleSheet(QStringLiteral("QLineEdit { background: #ffff80; }"));
    fields->addWidget(number_, 2, 1);
    fields->setColumnStretch(0, 1);
    left->addLayout(fields);
    left->addStretch();
    root->addLayout(left, 1);

    const char* labels[] = {"OK",          "Caroiaj", "Salvare",      "Refacere",
                            "Nr segmente", "Anulare", "Inversare xy", "Renuntare"};
    // The buttons are created in label order, so Button(i) and the object name Button<i> both
    // refer to labels[i - 1].
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(labels[i]), this);
        b->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        b->setAutoDefault(false);
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    auto* right = new QGridLayout;
    right->setVerticalSpacing(6);
    // The grid places buttons by number, two per row. Row 0 holds OK and Salvare, row 1 Refacere
    // and Anulare, row 2 Inversare xy and Nr segmente, and row 3 Caroiaj and Renuntare.
    const int order[4][2] = {{1, 3}, {4, 6}, {7, 5}, {2, 8}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            right->addWidget(Button(order[r][c]), r, c);
    right->setRowStretch(4, 1);
    root->addLayout(right);

    connect(network_, &QRadioButton::clicked, this,
            [this] { run([](GraphicCorrections& g) { g.chooseNetwork(); }); });
    connect(labels_, &QRadioButton::clicked, this,
            [this] { run([](GraphicCorrections& g) { g.chooseLabels(); }); });
    // textEdited fires only on user typing, so pushForm's setText on this box does not start
    // another run.
    connect(number_, &QLineEdit::textEdited, this,
            [this] { run([](GraphicCorrections& g) { g.numberChanged(); }); });
    connect(Button(1), &QPushButton::clicked, this,
            [this] { run([](GraphicCorrections& g) { g.ok(); }); });
    connect(Button(2), &QPushButton::clicked, this,
            [this] { run([](GraphicCorrections& g) { g.toggleZoneGrid(); }); });
    connect(Button(3), &QPushButton::clicked, this, [this] {
        // The wait cursor covers the save call together with run's push back into the form and its
        // mapChanged signal.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        run([](GraphicCorrections& g) { g.save(); });
        QApplication::restoreOverrideCursor();
    });
    connect(Button(4), &QPushButton::clicked, this,
            [this] { run([](GraphicCorrections& g) { g.restore(); }); });
    connect(Button(5), &QPushButton::clicked, this,
            [this] { run([](GraphicCorrections& g) { g.toggleNumbers(); }); });
    connect(Button(6), &QPushButton::clicked, this,
            [this] { run([](GraphicCorrections& g) { g.cancel(); }); });
    connect(Button(7), &QPushButton::clicked, this,
            [this] { run([](GraphicCorrections& g) { g.invert(); }); });
    // Renuntare only closes the window; the core learns of it in closeEvent.
    connect(Button(8), &QPushButton::clicked, this, &QWidget::close);
}

void GraphicCorrectionsWindow::nodePressed() {
    run([](GraphicCorrections& g) { g.nodePressed(); });
}

void GraphicCorrectionsWindow::labelClick(int x, int y) {
    run([x, y](GraphicCorrections& g) { g.placeLabel(x, y); });
}

// The base handler runs first, then the core's show() goes through run, and focus goes to the text
// box last.
void GraphicCorrectionsWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    run([](GraphicCorrections& g) { g.show(); });
    text_->setFocus();
}

// This runs on every close, whether from Renuntare, the window frame or the controller, so the
// core's close() is never skipped.
void GraphicCorrectionsWindow::closeEvent(QCloseEvent* e) {
    corrections_.close();
    emit mapChanged();
    QWidget::closeEvent(e);
}

template <typename Command> void GraphicCorrectionsWindow::run(Command command) {
    // When this guard returns early, nothing is pulled, called or emitted.
    if (pushing_) return;
    pullForm();
    command(corrections_);
    pushForm();
    emit mapChanged();
}

void GraphicCorrectionsWindow::pullForm() {
    GraphicForm& f = corrections_.form();
    f.text = toLatin1(text_->text());
    f.number = toLatin1(number_->text());
}

void GraphicCorrectionsWindow::pushForm() {
    // pushing_ stays set for the whole update, so any widget signal that reaches run during it is
    // ignored.
    pushing_ = true;
    const GraphicForm& f = corrections_.form();
    setWindowTitle(latin1(f.caption));
    // Neither button is ticked before a mode is chosen.
    for (QRadioButton* b : {network_, labels_})
        b->setAutoExclusive(false);
    // With auto-exclusive off, both buttons can be unticked at once, which happens when the mode
    // is neither Network nor Labels. Exclusivity is turned back on afterwards for user clicks.
    network_->setChecked(f.mode == CorrectionMode::Network);
    labels_->setChecked(f.mode == CorrectionMode::Labels);
    for (QRadioButton* b : {network_, labels_})
        b->setAutoExclusive(true);
    text_->setText(latin1(f.text));
    number_->setText(latin1(f.number));
    pushing_ = false;
}

} // namespace kalvinor
