/*
 * Builds the segment form as a view over a SegmentEditor that owns all the form's values. Every
 * user action goes through run: pullForm copies the widgets into editor_.form(), the command runs
 * on the editor, pushForm writes the form back and mapChanged asks for a redraw. pushing_ is set
 * while pushForm fills widgets, so signals those writes raise are ignored instead of starting
 * another round. Grid row r shows form row r + 1; form row 0 holds the column headers. Strings
 * cross between the form and Qt as Latin-1.
 */
#include "gui/maintenance/segment_editor_window.h"

#include "core/maintenance/segment_editor_texts.h"
#include "gui/map/gdi_canvas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kalvinor {

namespace {

QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}
std::string toLatin1(const QString& s) {
    return s.toLatin1().toStdString();
}

// Index b of the four style boxes picks its StyleBox here and its line edit in kBoxEdit, e.g. b =
// 1 is Culoare shown in Edit2. The arrow buttons below use the same index.
constexpr StyleBox kBoxes[] = {StyleBox::Grosime, StyleBox::Culoare, StyleBox::Sens,
                               StyleBox::Bulina};
// The style boxes' component numbers: Edit1, Edit2, Edit3 and Edit5.
constexpr int kBoxEdit[] = {1, 2, 3, 5};

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The hourglass while the files are read and written.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

SegmentEditorWindow::SegmentEditorWindow(SegmentEditor& editor, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), editor_(editor) {
    build();
    pushForm();
    resize(540, 620);
}

void SegmentEditorWindow::build() {
    setObjectName(QStringLiteral("Form7"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 8, 10, 8);
    root->setSpacing(8);

    // The segment and the first free number.
    auto* top = new QHBoxLayout;
    top->addWidget(caption(QStringLiteral("Selectie Segment"), this));
    segment_ = new QComboBox(this);
    segment_->setObjectName(QStringLiteral("ComboBox1"));
    // Not editable: a segment is chosen from the list (typing its digits finds
    // it), and leaving the box never reloads the segment over the edits.
    segment_->setMaxVisibleItems(25);
    segment_->setMinimumWidth(90);
    segment_->setStyleSheet(QStringLiteral("QComboBox { background: #ffff80; }"));
    // The list holds the numbers 1 to kSegmentListSize as text, and pullForm passes the chosen
    // text on as segmentNumber.
    for (int n = 1; n <= kSegmentListSize; ++n)
        segment_->addItem(QString::number(n));
    top->addWidget(segment_);
    top->addStretch();
    top->addWidget(new QLabel(QStringLiteral("Primul Segment Liber"), this));
    // All seven edits are created first and then placed in different groups through Edit(i).
    // Edit4, Edit6 and Edit7 are read-only and only filled from the form. pullForm never reads
    // them back.
    for (int i = 0; i < 7; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edits_[static_cast<std::size_t>(i)] = e;
    }
    QLineEdit* firstFree = Edit(6);
    firstFree->setReadOnly(true);
    firstFree->setMaximumWidth(60);
    top->addWidget(firstFree);
    root->addLayout(top);

    // The style: each box with its arrows, two to a row.
    auto* style = new QGroupBox(QStringLiteral("Stil segment"), this);
    auto* sg = new QGridLayout(style);
    sg->setHorizontalSpacing(6);
    sg->setVerticalSpacing(4);
    const char* names[] = {"Grosime", "Culoare", "Sens", "Diam.Bulina"};
    for (int b = 0; b < 4; ++b) {
        // Two boxes per row, each taking four grid columns: b = 0 at row 0 column 0, b = 1 at row
        // 0 column 4, b = 2 at row 1 column 0, b = 3 at row 1 column 4. Each box uses its label,
        // edit and arrows columns. Only Culoare fills the fourth, at column 7, with its swatch.
        const int row = b / 2, column = (b % 2) * 4;
        sg->addWidget(new QLabel(QString::fromLatin1(names[b]), style), row, column);
        QLineEdit* box = Edit(kBoxEdit[b]);
        box->setFixedWidth(42);
        box->setAlignment(Qt::AlignRight);
        sg->addWidget(box, row, column + 1);
        auto* arrows = new QVBoxLayout;
        arrows->setSpacing(0);
        for (int k = 0; k < 2; ++k) {
            auto* a = new QToolButton(style);
            // Names run "UpDown1Up", "UpDown1Down" … "UpDown4Down", matching the UpDown(i, up)
            // accessor.
            a->setObjectName(QStringLiteral("UpDown%1%2").arg(b + 1).arg(k == 0 ? "Up" : "Down"));
            a->setArrowType(k == 0 ? Qt::UpArrow : Qt::DownArrow);
            a->setFixedSize(18, 12);
            // Holding an arrow repeats clicks, and each click is a separate run, so one arrow step
            // per repeat reaches the editor.
            a->setAutoRepeat(true);
            arrows_[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)] = a;
            arrows->addWidget(a);
            const StyleBox box = kBoxes[b];
            const bool up = k == 0;
            connect(a, &QToolButton::clicked, this,
                    [this, box, up] { run([box, up](SegmentEditor& e) { e.arrow(box, up); }); });
        }
        sg->addLayout(arrows, row, column + 2);
        if (b == 1) {
            // The colour itself beside its number.
            swatch_ = new QLabel(style);
            swatch_->setFixedSize(22, 22);
            swatch_->setFrameShape(QFrame::Box);
            sg->addWidget(swatch_, row, column + 3);
        }
    }
    // Column 3 stays empty in both rows, so this keeps a gap between the two pairs of boxes. The
    // stretch on column 8 takes any extra width so the boxes stay packed to the left.
    sg->setColumnMinimumWidth(3, 40);
    sg->setColumnStretch(8, 1);
    root->addWidget(style);

    // The end points: clicked on the map, shown in design coordinates.
    auto* ends = new QGroupBox(QStringLiteral("Capete segment"), this);
    auto* eg = new QGridLayout(ends);
    eg->setVerticalSpacing(4);
    eg->addWidget(new QLabel(QStringLiteral("x1,y1"), ends), 0, 0);
    Edit(4)->setReadOnly(true);
    eg->addWidget(Edit(4), 0, 1);
    eg->addWidget(new QLabel(QStringLiteral("x2,y2"), ends), 0, 2);
    Edit(7)->setReadOnly(true);
    eg->addWidget(Edit(7), 0, 3);
    auto* hint = new QLabel(
        QStringLiteral("Pe harta: clic stanga = inceputul, clic dreapta = sfarsitul segmentului"),
        ends);
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    hint->setFont(small);
    eg->addWidget(hint, 1, 0, 1, 4);
    root->addWidget(ends);

    const char* labels[] = {"&Salvare Segment", "&Anulare Segment", "&Renuntare",
                            "Numere Segmente",  "Caroiaj",          "OK",
                            "Refacere",         "Cod Butoane"};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(labels[i]), this);
        b->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        b->setAutoDefault(false);
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    eg->addWidget(Button(6), 0, 4);
    eg->addWidget(Button(7), 1, 4);

    // The stations: the grid, and beside it the picker and the map aids.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    auto* left = new QVBoxLayout;
    gridLabel_ = caption(QString(), this);
    left->addWidget(gridLabel_);
    grid_ = new QTableWidget(kSegmentGridRows, kSegmentGridColumns, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->setColumnWidth(0, 40);
    grid_->setColumnWidth(2, 64);
    grid_->verticalHeader()->setDefaultSectionSize(21);
    for (int r = 0; r < kSegmentGridRows; ++r)
        for (int c = 0; c < kSegmentGridColumns; ++c) {
            auto* item = new QTableWidgetItem;
            // Column 0 cannot be edited. Every column except 1 is right-aligned.
            if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, c, item);
        }
    grid_->installEventFilter(this);
    left->addWidget(grid_, 1);
    middle->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    right->addWidget(caption(QStringLiteral("Selectie Gari din Retea"), this));
    picker_ = new QComboBox(this);
    picker_->setObjectName(QStringLiteral("ComboBox2"));
    picker_->setMaxVisibleItems(25);
    picker_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker_->setMinimumContentsLength(14);
    right->addWidget(picker_);
    right->addWidget(new QLabel(QStringLiteral("Ins: rand nou   Del: sterge randul"), this));
    right->addSpacing(16);
    auto* aids = new QGroupBox(QStringLiteral("Harta"), this);
    auto* ag = new QVBoxLayout(aids);
    ag->addWidget(Button(4));
    ag->addWidget(Button(5));
    right->addWidget(aids);
    right->addSpacing(8);
    right->addWidget(Button(8));
    right->addStretch();
    middle->addLayout(right, 2);
    root->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button(1));
    bottom->addWidget(Button(2));
    bottom->addStretch();
    bottom->addWidget(Button(3));
    root->addLayout(bottom);

    connect(segment_, &QComboBox::activated, this,
            [this] { run([](SegmentEditor& e) { e.chooseSegment(); }); });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // Moving the cell goes straight to the editor, without pull or push, so typing in the grid
        // is only collected at the next run. The +1 skips the header row of the form.
        if (!pushing_ && row >= 0) editor_.selectCell(column, row + 1);
    });
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        const std::string name = toLatin1(picker_->itemText(index));
        // The name is captured by reference; run calls the command before returning, so the string
        // is still alive.
        run([&name](SegmentEditor& e) { e.pickStation(name); });
    });
    connect(Button(1), &QPushButton::clicked, this, [this] {
        // The wait cursor stays on from before run until the handler returns, covering the pull,
        // the save and the push.
        const BusyCursor busy;
        run([](SegmentEditor& e) { e.save(); });
    });
    connect(Button(2), &QPushButton::clicked, this, [this] {
        const BusyCursor busy;
        bool removed = false;
        run([&removed](SegmentEditor& e) { removed = e.deleteSegment(); });
        // segmentRemoved comes after run has already emitted mapChanged, and carries the number
        // the editor reports as last removed.
        if (removed) emit segmentRemoved(editor_.lastRemoved());
    });
    connect(Button(3), &QPushButton::clicked, this, &QWidget::close);
    connect(Button(4), &QPushButton::clicked, this,
            [this] { run([](SegmentEditor& e) { e.toggleNumbers(); }); });
    connect(Button(5), &QPushButton::clicked, this,
            [this] { run([](SegmentEditor& e) { e.toggleZoneGrid(); }); });
    connect(Button(6), &QPushButton::clicked, this,
            [this] { run([](SegmentEditor& e) { e.ok(); }); });
    connect(Button(7), &QPushButton::clicked, this,
            [this] { run([](SegmentEditor& e) { e.restore(); }); });
    connect(Button(8), &QPushButton::clicked, this, [this] {
        const BusyCursor busy;
        run([](SegmentEditor& e) { e.writeStationIndex(); });
    });
}

bool SegmentEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert || key == Qt::Key_Delete) {
            // Insert and Delete on the grid add or delete a form row through the editor and are
            // consumed, so the table's own key handling does not see them.
            run([key](SegmentEditor& e) { key == Qt::Key_Insert ? e.insertRow() : e.deleteRow(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SegmentEditorWindow::prepare() {
    // The editor is prepared before the picker is refilled from its station list, kept in the
    // editor's order. The form is then pushed so the widgets show the prepared state.
    editor_.prepare();
    QStringList names;
    for (const std::string& s : editor_.stationPicker())
        names << latin1(s);
    picker_->clear();
    picker_->addItems(names);
    pushForm();
}

void SegmentEditorWindow::chooseSegment(int n) {
    // If n is not in the list, findText gives -1 and the box shows no item, so the segment number
    // pulled by run is empty.
    segment_->setCurrentIndex(segment_->findText(QString::number(n)));
    run([](SegmentEditor& e) { e.chooseSegment(); });
}

void SegmentEditorWindow::mapClick(bool end, int x, int y) {
    run([end, x, y](SegmentEditor& e) { end ? e.mapEnd(x, y) : e.mapStart(x, y); });
}

void SegmentEditorWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Being shown runs the editor's show step through run, so the current widgets are pulled first
    // and the map is redrawn afterwards.
    run([](SegmentEditor& editor) { editor.show(); });
}

void SegmentEditorWindow::closeEvent(QCloseEvent* e) {
    // Closing calls the editor directly, without pulling the widgets, and then asks for a redraw
    // so the map reflects the editor's closed state.
    editor_.close();
    emit mapChanged();
    QWidget::closeEvent(e);
}

template <typename Command> void SegmentEditorWindow::run(Command command) {
    // A command arriving while pushForm is filling widgets is dropped, so a widget write cannot
    // pull half-updated values back into the form.
    if (pushing_) return;
    pullForm();
    command(editor_);
    pushForm();
    emit mapChanged();
}

void SegmentEditorWindow::pullForm() {
    SegmentForm& f = editor_.form();
    // Only the fields the user can change are pulled: the segment number, the four style boxes and
    // every grid cell, trimmed of surrounding spaces.
    f.segmentNumber = toLatin1(segment_->currentText());
    f.Grosime = toLatin1(Edit(1)->text());
    f.Culoare = toLatin1(Edit(2)->text());
    f.Sens = toLatin1(Edit(3)->text());
    f.Bulina = toLatin1(Edit(5)->text());
    for (int r = 0; r < kSegmentGridRows; ++r)
        for (int c = 0; c < kSegmentGridColumns; ++c)
            f.grid[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c)] =
                toLatin1(grid_->item(r, c)->text().trimmed());
}

void SegmentEditorWindow::pushForm() {
    pushing_ = true;
    const SegmentForm& f = editor_.form();
    setWindowTitle(latin1(f.caption));
    // A segment number that is not in the list leaves the current choice unchanged.
    if (const int i = segment_->findText(latin1(f.segmentNumber)); i >= 0)
        segment_->setCurrentIndex(i);
    Edit(1)->setText(latin1(f.Grosime));
    Edit(2)->setText(latin1(f.Culoare));
    Edit(3)->setText(latin1(f.Sens));
    Edit(4)->setText(latin1(f.start));
    Edit(5)->setText(latin1(f.Bulina));
    Edit(6)->setText(latin1(f.firstFree));
    Edit(7)->setText(latin1(f.end));
    bool isNumber = false;
    // The swatch is coloured only when Culoare reads as a number from 0 to 17, e.g. " 5 " colours
    // it, while "x" or "20" clears it.
    const int colour = QString::fromStdString(f.Culoare).trimmed().toInt(&isNumber);
    swatch_->setStyleSheet(isNumber && colour >= 0 && colour <= 17
                               ? QStringLiteral("background: %1;").arg(tableColour(colour).name())
                               : QString());
    gridLabel_->setText(latin1(f.gridLabel));
    grid_->setHorizontalHeaderLabels(
        {latin1(f.grid[0][0]), latin1(f.grid[0][1]), latin1(f.grid[0][2])});
    for (int r = 0; r < kSegmentGridRows; ++r)
        for (int c = 0; c < kSegmentGridColumns; ++c)
            grid_->item(r, c)->setText(
                latin1(f.grid[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c)]));
    // A selected row below 1 means no cell is selected, and the grid's current cell is left as it
    // is.
    if (f.selectedRow >= 1) grid_->setCurrentCell(f.selectedRow - 1, f.selectedColumn);
    pushing_ = false;
}

} // namespace kalvinor
