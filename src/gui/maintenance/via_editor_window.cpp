/*
 * Edits the via table for one origin/destination zone pair through ViaEditor. Two editable lists
 * choose the zones, a grid holds station names, and a hidden picker laid over the selected cell
 * writes names into the grid. Each command goes through run: the widgets are copied into the
 * editor's form, the command runs, and the form is copied back. The event filter turns arrow,
 * Insert and Delete keys into editor commands. Every push while the window is visible reports the
 * current pair through zoneGridChanged, and closing reports the grid hidden.
 */
#include "gui/maintenance/via_editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalvinor {

namespace {

// Strings cross between the editor's std::string and Qt as Latin-1, one byte per character, so a
// name pulled and pushed keeps its bytes only for characters Latin-1 can hold.
QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}
std::string toLatin1(const QString& s) {
    return s.toLatin1().toStdString();
}

// The list is editable but uses NoInsert and has no completer, so a typed zone stays only in the
// edit text that pullForm reads as currentText and is never added to the 1 to 100 items.
QComboBox* zoneList(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    for (int z = 1; z <= 100; ++z)
        c->addItem(QString::number(z));
    c->setFixedWidth(80);
    return c;
}

} // namespace

ViaEditorWindow::ViaEditorWindow(ViaEditor& editor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), editor_(editor) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("CORECTIE VII"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);

    auto* zones = new QHBoxLayout;
    origin_ = zoneList(this);
    origin_->setObjectName(QStringLiteral("ComboBox1"));
    destination_ = zoneList(this);
    destination_->setObjectName(QStringLiteral("ComboBox2"));
    zones->addWidget(new QLabel(QStringLiteral("Origine"), this));
    zones->addWidget(origin_);
    zones->addSpacing(20);
    zones->addWidget(new QLabel(QStringLiteral("Destinatie"), this));
    zones->addWidget(destination_);
    zones->addStretch();
    root->addLayout(zones);

    // The grid has kViaRows + 1 rows. Row 0 and column 0 are headers that are filled by pushForm
    // but skipped by pullForm, so they belong to the editor; they get the grey background below.
    grid_ = new QTableWidget(kViaRows + 1, kViaColumns, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers); // names come from the picker
    grid_->setColumnWidth(0, 80);
    for (int c = 1; c < kViaColumns; ++c)
        grid_->setColumnWidth(c, 170);
    grid_->verticalHeader()->setDefaultSectionSize(24);
    for (int r = 0; r <= kViaRows; ++r)
        for (int c = 0; c < kViaColumns; ++c) {
            auto* item = new QTableWidgetItem;
            if (r == 0 || c == 0) item->setBackground(QColor(212, 208, 200));
            grid_->setItem(r, c, item);
        }
    // 80 + 4 * 170 + 2 = 762 pixels wide matches the column widths above when kViaColumns is 5,
    // plus a 2-pixel frame; the height is 24 pixels per row plus 2.
    grid_->setFixedSize(80 + 4 * 170 + 2, (kViaRows + 1) * 24 + 2);
    root->addWidget(grid_);

    // The picker is a child of the grid so placePicker can place it from the grid's own cell
    // rectangles; it stays hidden until a data cell is selected.
    picker_ = new QComboBox(grid_);
    picker_->setObjectName(QStringLiteral("ComboBox3"));
    picker_->setMaxVisibleItems(25);
    picker_->hide();

    auto* buttons = new QHBoxLayout;
    const char* labels[5] = {"&Salvare", "&Renuntare", "Inserare", "&Sterge", "&Transfer"};
    for (int i = 0; i < 5; ++i) {
        buttons_[i] = new QPushButton(QString::fromLatin1(labels[i]), this);
        buttons_[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        buttons_[i]->setAutoDefault(false);
    }
    // Buttons keep their numbers (object names and Button(i)) but are laid out as Inserare,
    // Salvare, Sterge, Transfer, Renuntare.
    for (int i : {3, 1, 4, 5, 2})
        buttons->addWidget(buttons_[i - 1]);
    root->addLayout(buttons);
    // SetFixedSize pins the window to its layout's size hint, so it cannot be resized.
    root->setSizeConstraint(QLayout::SetFixedSize);

    connect(origin_, &QComboBox::activated, this,
            [this] { run([](ViaEditor& e) { e.showPair(); }); });
    connect(destination_, &QComboBox::activated, this,
            [this] { run([](ViaEditor& e) { e.showPair(); }); });
    // viasApplied is emitted only when apply reports success. Focus returns to the destination
    // list.
    connect(Button(3), &QPushButton::clicked, this, [this] {
        bool applied = false;
        run([&applied](ViaEditor& e) { applied = e.apply(); });
        destination_->setFocus();
        if (applied) emit viasApplied();
    });
    connect(Button(1), &QPushButton::clicked, this, [this] {
        bool applied = false;
        // Here the result of save is not used, so viasApplied is emitted on every click.
        run([&applied](ViaEditor& e) { applied = e.save(); });
        emit viasApplied(); // the grid is applied before the question
    });
    connect(Button(4), &QPushButton::clicked, this,
            [this] { run([](ViaEditor& e) { e.clear(); }); });
    connect(Button(5), &QPushButton::clicked, this, [this] {
        bool done = false;
        run([&done](ViaEditor& e) { done = e.transfer(); });
        if (done) emit viasApplied();
    });
    connect(Button(2), &QPushButton::clicked, this, &QWidget::close);
    // The grid reports (row, column), but selectCell takes (column, row). The editor decides which
    // cell is selected, and placePicker reads that back from the form.
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        editor_.selectCell(column, row);
        placePicker();
    });
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        const ViaForm& f = editor_.form();
        // Header cells are never written through the picker. The chosen name goes through run, so
        // the current widgets are pulled first and the name is shown by the push.
        if (f.selectedRow < 1 || f.selectedColumn < 1) return;
        const std::string name = toLatin1(picker_->itemText(index));
        run([&name](ViaEditor& e) { e.pickStation(name); });
        picker_->hide();
        setFocus();
    });
    // Watching the grid, both zone lists and the picker lets the arrow keys step the pair wherever
    // focus sits among them.
    grid_->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(origin_), static_cast<QWidget*>(destination_),
                       static_cast<QWidget*>(picker_)})
        w->installEventFilter(this);
}

QPushButton* ViaEditorWindow::Button(int i) const {
    return buttons_[i - 1];
}

// Names are sorted and placed after a single-space item at index 0. The editor prepares its form
// before the push that shows it.
void ViaEditorWindow::prepare() {
    QStringList names;
    for (const std::string& n : editor_.stationNames())
        names << latin1(n);
    names.sort();
    picker_->clear();
    picker_->addItem(QStringLiteral(" "));
    picker_->addItems(names);
    editor_.prepare();
    pushForm();
}

template <typename Command> void ViaEditorWindow::run(Command command) {
    // A call made while pushForm is writing the widgets returns at once, so no command runs on a
    // half-pushed form.
    if (pushing_) return;
    pullForm();
    command(editor_);
    pushForm();
}

void ViaEditorWindow::pullForm() {
    ViaForm& f = editor_.form();
    f.originText = toLatin1(origin_->currentText());
    f.destinationText = toLatin1(destination_->currentText());
    // Only data cells are pulled: rows 1..kViaRows and columns 1..kViaColumns-1.
    for (int r = 1; r <= kViaRows; ++r)
        for (int c = 1; c < kViaColumns; ++c)
            f.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                toLatin1(grid_->item(r, c)->text());
}

void ViaEditorWindow::pushForm() {
    pushing_ = true;
    const ViaForm& f = editor_.form();
    origin_->setEditText(latin1(f.originText));
    destination_->setEditText(latin1(f.destinationText));
    for (int r = 0; r <= kViaRows; ++r)
        for (int c = 0; c < kViaColumns; ++c)
            grid_->item(r, c)->setText(
                latin1(f.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    // pushing_ is cleared before the signal, so receivers may run commands again. The pair's
    // numbers come from the editor after the command, not from the list text.
    pushing_ = false;
    if (isVisible()) emit zoneGridChanged(true, editor_.ViaOrigine(), editor_.ViaDestinatie());
}

// The station picker lies over the selected cell and starts with its text.
void ViaEditorWindow::placePicker() {
    const ViaForm& f = editor_.form();
    if (f.selectedRow < 1 || f.selectedColumn < 1) {
        picker_->hide();
        return;
    }
    // The cell rectangle is in viewport coordinates while the picker is a child of the grid, so it
    // is shifted by the frame width; the same amount on all four sides moves it without resizing.
    const QRect cell = grid_->visualItemRect(grid_->item(f.selectedRow, f.selectedColumn));
    picker_->setGeometry(cell.adjusted(grid_->frameWidth(), grid_->frameWidth(),
                                       grid_->frameWidth(), grid_->frameWidth()));
    picker_->setCurrentText(grid_->item(f.selectedRow, f.selectedColumn)->text());
    picker_->show();
    picker_->raise();
}

bool ViaEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled; every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Left and Right step the origin by -1 and +1, and Up and Down step the destination the
        // same way; returning true consumes the key.
        run([key](ViaEditor& e) { e.stepOrigin(key == Qt::Key_Left ? -1 : +1); });
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // While the picker's popup list is open, Up and Down are left to it to move through the
        // names.
        if (watched == picker_ && picker_->view()->isVisible()) break;
        run([key](ViaEditor& e) { e.stepDestination(key == Qt::Key_Up ? -1 : +1); });
        return true;
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        // Insert and Delete add or remove a row only when the grid has focus; elsewhere they pass
        // on.
        if (watched != grid_) break;
        run([key](ViaEditor& e) { key == Qt::Key_Insert ? e.insertRow() : e.deleteRow(); });
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Showing the window shows the pair from the table; a window brought back from
// the task bar (a spontaneous show) keeps the grid's edits.
void ViaEditorWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) run([](ViaEditor& v) { v.showPair(); });
}

void ViaEditorWindow::closeEvent(QCloseEvent* e) {
    // Closing hides the picker and reports origin 0, which tells the map to hide its zone grid.
    picker_->hide();
    emit zoneGridChanged(false, 0, 0);
    QWidget::closeEvent(e);
}

} // namespace kalvinor
