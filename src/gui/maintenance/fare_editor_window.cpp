/*
 * Shows and edits a FareEditor's FareForm in a window with two sheet-like grids, for full fares
 * and for supplements per km zone, plus five single-value boxes. Data moves in one direction per
 * step. A non-spontaneous show copies the form into the widgets through pushForm. Apply and save
 * copy the widget text back through pullForm, call the editor, then move the cursor to any cell
 * the editor flagged through selectedGrid. Text crosses in both directions as Latin-1.
 * faresApplied is emitted only when apply or save reports success.
 */
#include "gui/maintenance/fare_editor_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kalvinor {

namespace {

QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}
// Characters that Latin-1 cannot hold do not survive this conversion.
std::string toLatin1(const QString& s) {
    return s.toLatin1().toStdString();
}

QLabel* title(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A grid whose row 0 and first `fixedColumns` columns are headers, shown as
// read-only grey cells so that the whole table reads like one sheet.
QTableWidget* grid(int rows, int columns, int fixedColumns, QWidget* parent) {
    // rows includes the header row, so a table with N data rows is built with N + 1 rows.
    auto* t = new QTableWidget(rows, columns, parent);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->horizontalHeader()->setDefaultSectionSize(74);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem;
            // Header cells keep only ItemIsEnabled, so they can be neither selected nor edited.
            // Data cells are right-aligned like numbers.
            if (r == 0 || c < fixedColumns) {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(QColor(212, 208, 200));
            } else {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            t->setItem(r, c, item);
        }
    // The table is sized to show every cell, with both scroll bars off. The width is the sum of
    // the column widths plus 2 pixels, and the height is built the same way. For example, five
    // columns of 74 give 5*74+2 = 372.
    int width = 2, height = 2;
    for (int c = 0; c < columns; ++c)
        width += t->columnWidth(c);
    for (int r = 0; r < rows; ++r)
        height += t->rowHeight(r);
    t->setFixedSize(width, height);
    t->setTabKeyNavigation(true); // Tab moves from cell to cell
    return t;
}

} // namespace

FareEditorWindow::FareEditorWindow(FareEditor& editor, QWidget* parent)
    : QWidget(parent, Qt::Window), editor_(editor) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("CORECTIE PRETURI"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);

    root->addWidget(title(QStringLiteral("PRETUL  INTEGRAL AL LEGITIMATIILOR DE CALATORIE"), this));
    // The fare grid has one header row above kFareRows data rows, and only its first column is
    // fixed.
    fares_ = grid(kFareRows + 1, kFareColumns, 1, this);
    fares_->setObjectName(QStringLiteral("StringGrid1"));
    auto* bands = new QHBoxLayout;
    bands->setSpacing(0);
    // The band titles start after a gap one pixel wider than the header column. Each title spans
    // two fare columns, 2*74 = 148 pixels at the default width, so the four titles sit over the
    // data columns in pairs.
    bands->addSpacing(fares_->columnWidth(0) + 1);
    for (const char* band :
         {"Tren Regio", "Suplim. InterR", "Suplim.Intercity", "Suplim.Eurocity"}) {
        auto* l = title(QString::fromLatin1(band), this);
        l->setFixedWidth(2 * fares_->columnWidth(1));
        bands->addWidget(l);
    }
    bands->addStretch();
    root->addLayout(bands);
    root->addWidget(fares_, 0, Qt::AlignLeft);

    auto* lower = new QHBoxLayout;
    auto* zoneColumn = new QVBoxLayout;
    zoneColumn->addWidget(
        title(QStringLiteral("SUPLIMENTE TRENURI  INTERCITY,EUROCITY PE ZONE Km"), this));
    // The zone grid has two fixed header columns, so its data starts at column 2.
    zones_ = grid(kZoneRows + 1, kZoneColumns, 2, this);
    zones_->setObjectName(QStringLiteral("StringGrid2"));
    zoneColumn->addWidget(zones_);
    zoneColumn->addStretch();
    lower->addLayout(zoneColumn);

    auto* boxes = new QGridLayout;
    const char* labels[kFareBoxes] = {
        "Tichete Regio, Interregio, cl1, cl2", "Tichete Intercity, Eurocity cl1,cl2",
        "Supliment  vagon de dormit cl I single", "Supliment vagon de dormit cl I  double",
        "Supliment vagon de dormit clasa II"};
    for (int b = 0; b < kFareBoxes; ++b) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit%1").arg(b + 1));
        e->setFixedWidth(90);
        e->setAlignment(Qt::AlignRight);
        // The object names Edit1..EditN are 1-based and boxes_ is 0-based, which matches Edit(i)
        // reading boxes_[i - 1].
        boxes_[static_cast<std::size_t>(b)] = e;
        boxes->addWidget(new QLabel(QString::fromLatin1(labels[b]), this), b, 0);
        boxes->addWidget(e, b, 1);
    }
    apply_ = new QPushButton(QStringLiteral("&Insereaza Preturi"), this);
    save_ = new QPushButton(QStringLiteral("&Salveaza Preturi"), this);
    close_ = new QPushButton(QStringLiteral("&Renuntare"), this);
    apply_->setObjectName(QStringLiteral("Button3"));
    save_->setObjectName(QStringLiteral("Button1"));
    close_->setObjectName(QStringLiteral("Button2"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {apply_, save_, close_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    boxes->addLayout(buttons, kFareBoxes, 0, 1, 2);
    boxes->setRowStretch(kFareBoxes + 1, 1);
    lower->addSpacing(16);
    lower->addLayout(boxes);
    root->addLayout(lower);

    // Apply and save both pull the widgets into the form first, so the editor works on what is on
    // screen. The flagged cell is selected whether or not the step succeeded.
    connect(apply_, &QPushButton::clicked, this, [this] {
        pullForm();
        const bool applied = editor_.apply();
        selectWrongCell();
        if (applied) emit faresApplied();
    });
    connect(save_, &QPushButton::clicked, this, [this] {
        pullForm();
        const bool saved = editor_.save();
        selectWrongCell();
        if (saved) emit faresApplied();
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

// Each showing starts from the table; a window brought back from the task bar
// (a spontaneous show) keeps the edits not yet applied.
void FareEditorWindow::showEvent(QShowEvent* e) {
    // The order matters: the editor's show() runs first, and pushForm then copies whatever form it
    // left.
    if (!e->spontaneous()) {
        editor_.show();
        pushForm();
    }
    QWidget::showEvent(e);
}

// Only data cells are read back: rows from 1, and columns from 1 for fares or from 2 for zones.
// The form's header strings are never overwritten from the grid.
void FareEditorWindow::pullForm() {
    FareForm& f = editor_.form();
    for (int r = 1; r <= kFareRows; ++r)
        for (int c = 1; c < kFareColumns; ++c)
            f.fares[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                toLatin1(fares_->item(r, c)->text());
    for (int r = 1; r <= kZoneRows; ++r)
        for (int c = 2; c < kZoneColumns; ++c)
            f.zones[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                toLatin1(zones_->item(r, c)->text());
    for (std::size_t b = 0; b < boxes_.size(); ++b)
        f.boxes[b] = toLatin1(boxes_[b]->text());
}

// Unlike pullForm, this writes every cell including the headers, so the header texts also come
// from the form.
void FareEditorWindow::pushForm() {
    const FareForm& f = editor_.form();
    for (int r = 0; r <= kFareRows; ++r)
        for (int c = 0; c < kFareColumns; ++c)
            fares_->item(r, c)->setText(
                latin1(f.fares[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    for (int r = 0; r <= kZoneRows; ++r)
        for (int c = 0; c < kZoneColumns; ++c)
            zones_->item(r, c)->setText(
                latin1(f.zones[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
    for (std::size_t b = 0; b < boxes_.size(); ++b)
        boxes_[b]->setText(latin1(f.boxes[b]));
}

// A selectedGrid of 0 means no cell is flagged. A value of 1 picks the fare grid, and any other
// value picks the zone grid.
void FareEditorWindow::selectWrongCell() {
    const FareForm& f = editor_.form();
    if (f.selectedGrid == 0) return;
    QTableWidget* t = f.selectedGrid == 1 ? fares_ : zones_;
    t->setCurrentCell(f.selectedRow, f.selectedColumn);
    t->setFocus();
}

} // namespace kalvinor
