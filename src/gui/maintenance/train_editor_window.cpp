/*
 * Shows the train form as a view over a TrainEditor that holds the form's state. Widget actions go
 * through run, which pulls every widget into editor_.form(), runs the command and pushes the form
 * back. pushing_ blocks commands raised by the widgets while pushForm fills them. The grid's row r
 * is form row r + 1, and row 0 holds the headers. Dates cross as day counts, and strings as
 * Latin-1. A successful save emits timetableSaved, and the "Corectie preturi" button emits
 * fareEditorRequested.
 */
#include "gui/maintenance/train_editor_window.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kalvinor {

namespace {

// The date that stands for day 0: toQDate and fromQDate count days from it, e.g. TDate 2 is
// 1900-01-01 and 1900-01-01 gives back 2.
const QDate kDayZero(1899, 12, 30); // TDate 0

QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}
std::string toLatin1(const QString& s) {
    return s.toLatin1().toStdString();
}

QDate toQDate(TDate d) {
    return kDayZero.addDays(static_cast<qint64>(d));
}
TDate fromQDate(const QDate& d) {
    return static_cast<TDate>(kDayZero.daysTo(d));
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Long message texts must not widen the window: the list pops up wider instead.
void fitWidth(QComboBox* box) {
    // The box's width is based on 24 characters rather than its longest item, so a long message
    // leaves the window's width alone.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(24);
}

void setItems(QComboBox* box, const std::vector<std::string>& items, bool sorted) {
    QStringList list;
    for (const std::string& s : items)
        list << latin1(s);
    // Sorting, when asked for, happens on the Qt strings after conversion. The box is cleared and
    // refilled, which also drops its edit text, so callers set that text again afterwards.
    if (sorted) list.sort();
    box->clear();
    box->addItems(list);
}

} // namespace

TrainEditorWindow::TrainEditorWindow(TrainEditor& editor, QWidget* parent)
    : QWidget(parent, Qt::Window), editor_(editor) {
    build();
    // The station picker is filled only here, sorted, while the other lists are refilled at every
    // pushForm.
    fillStationPicker();
    pushForm();
    resize(1010, 730);
}

void TrainEditorWindow::build() {
    setObjectName(QStringLiteral("Form9"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 8, 10, 8);
    root->setSpacing(6);

    // Name and state.
    auto* top = new QHBoxLayout;
    top->addWidget(caption(QStringLiteral("SELECTIE NUME TREN :"), this));
    trainName_ = new QComboBox(this);
    trainName_->setObjectName(QStringLiteral("ComboBox1"));
    // The name box can be typed in, but NoInsert keeps typed names out of the list, and the entry
    // holds at most 13 characters.
    trainName_->setEditable(true);
    trainName_->setInsertPolicy(QComboBox::NoInsert);
    trainName_->setCompleter(nullptr); // Enter is the name command, not a completion
    trainName_->setMinimumWidth(200);
    trainName_->setMaxVisibleItems(25);
    trainName_->lineEdit()->setMaxLength(13);
    trainName_->setStyleSheet(QStringLiteral("QComboBox { background: #ffff80; }"));
    top->addWidget(trainName_);
    top->addStretch();
    auto* type = new QGroupBox(QStringLiteral("TIP TREN"), this);
    auto* typeRow = new QHBoxLayout(type);
    inService_ = new QRadioButton(QStringLiteral("In circulatie"), type);
    suspended_ = new QRadioButton(QStringLiteral("Suspendat temporar"), type);
    typeRow->addWidget(inService_);
    typeRow->addWidget(suspended_);
    top->addWidget(type);
    root->addLayout(top);

    root->addWidget(
        caption(QStringLiteral("TRASEUL TRENULUI SELECTAT: GARA DE PLECARE-[Via1-Via2-...-"
                               "Via8-]GARA DESTINATIE(maxim 10 nume de gari)"),
                this));
    routeLine_ = new QLineEdit(this);
    routeLine_->setObjectName(QStringLiteral("Edit1"));
    root->addWidget(routeLine_);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->addWidget(caption(QStringLiteral("ORARUL DE PARCURS"), this));
    grid_ = new QTableWidget(kGridRows, kGridColumns, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    grid_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    grid_->setColumnWidth(1, 90);
    grid_->setColumnWidth(2, 90);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->setMinimumWidth(430);
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c)
            grid_->setItem(r, c, new QTableWidgetItem);
    grid_->installEventFilter(this);
    left->addWidget(grid_, 1);
    middle->addLayout(left, 5);

    auto* right = new QVBoxLayout;
    right->addWidget(caption(QStringLiteral("SELECTIE NUME GARI"), this));
    stationPicker_ = new QComboBox(this);
    fitWidth(stationPicker_);
    stationPicker_->setObjectName(QStringLiteral("ComboBox3"));
    stationPicker_->setMaxVisibleItems(25);
    right->addWidget(stationPicker_);

    auto* periods = new QGroupBox(QStringLiteral("PERIOADELE  DE CIRCULATIE"), this);
    auto* pg = new QGridLayout(periods);
    pg->setColumnStretch(1, 1);
    pg->setColumnStretch(2, 1);
    pg->addWidget(new QLabel(QStringLiteral("DE LA :"), periods), 0, 1);
    pg->addWidget(new QLabel(QStringLiteral("PINA LA :"), periods), 0, 2);
    for (int p = 0; p < 3; ++p) {
        pg->addWidget(new QLabel(QString::number(p + 1) + QLatin1Char('.'), periods), p + 1, 0);
        for (int k = 0; k < 2; ++k) {
            const int i = 2 * p + k;
            auto* d = new QDateEdit(periods);
            d->setObjectName(QStringLiteral("DateTimePicker%1").arg(i + 1));
            d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
            d->setCalendarPopup(true);
            d->setMinimumDate(kDayZero);
            dates_[static_cast<std::size_t>(i)] = d;
            pg->addWidget(d, p + 1, k + 1);
            // Closing the calendar copies the date to the later periods.
            connect(
                d->calendarWidget(), &QCalendarWidget::clicked, this,
                [this, i] { run([i](TrainEditor& e) { e.closeDatePicker(i); }); },
                Qt::QueuedConnection);
        }
    }
    right->addWidget(periods);

    auto* daysAndHolidays = new QHBoxLayout;
    auto* days = new QGroupBox(QStringLiteral("ZILE DE CIRC."), this);
    auto* dg = new QGridLayout(days);
    const char* dayNames[] = {"Duminica", "Luni", "Marti", "Miercuri", "Joi", "Vineri", "Simbata"};
    for (int d = 0; d < 7; ++d) {
        boxes_[static_cast<std::size_t>(d)] = new QCheckBox(QString::fromLatin1(dayNames[d]), days);
        // (d + 6) % 7 puts Luni first and Duminica last, two per row: Luni (d = 1) goes to row 0
        // column 0, Marti to row 0 column 1, and Duminica (d = 0) to index 6, row 3 column 0.
        dg->addWidget(boxes_[static_cast<std::size_t>(d)], (d + 6) % 7 / 2, (d + 6) % 7 % 2);
    }
    daysAndHolidays->addWidget(days);
    auto* holidays = new QGroupBox(QStringLiteral("SARBATORI LEGALE"), this);
    auto* hg = new QVBoxLayout(holidays);
    boxes_[7] = new QCheckBox(QStringLiteral("Circula numai in sarbatori legale"), holidays);
    boxes_[8] = new QCheckBox(QStringLiteral("Nu circula in sarbatori legale"), holidays);
    hg->addWidget(boxes_[7]);
    hg->addWidget(boxes_[8]);
    hg->addStretch();
    daysAndHolidays->addWidget(holidays);
    right->addLayout(daysAndHolidays);
    for (int i = 0; i < 9; ++i)
        boxes_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));

    right->addWidget(caption(QStringLiteral("MESAJE ASOCIATE TRENULUI SELECTAT"), this));
    messages_ = new QComboBox(this);
    fitWidth(messages_);
    messages_->setObjectName(QStringLiteral("ComboBox2"));
    messages_->setEditable(true);
    messages_->setInsertPolicy(QComboBox::NoInsert);
    messages_->lineEdit()->setMaxLength(200);
    messages_->lineEdit()->installEventFilter(this);
    right->addWidget(messages_);
    right->addWidget(caption(QStringLiteral("TOATE MESAJELE DE TREN EXISTENTE IN BD"), this));
    messagePicker_ = new QComboBox(this);
    fitWidth(messagePicker_);
    messagePicker_->setObjectName(QStringLiteral("ComboBox4"));
    messagePicker_->setMaxVisibleItems(20);
    right->addWidget(messagePicker_);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setMaximumHeight(110);
    right->addWidget(memo_);
    right->addStretch();
    middle->addLayout(right, 4);
    root->addLayout(middle, 1);

    const char* labels[] = {"&Renuntare",
                            "&Verificare si Inserare Tren",
                            "&Salvare Baza de Date",
                            "&Insereaza garile de pe traseu",
                            "&Anulare Tren",
                            "Tren Nou",
                            "Ajutor",
                            "Revenire",
                            "Corectie preturi"};
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(labels[i]), this);
        b->setObjectName(QStringLiteral("Button%1").arg(i + 1));
        b->setAutoDefault(false);
        buttons_[static_cast<std::size_t>(i)] = b;
    }
    // Editing the train on the first row, the database on the second.
    auto* row = new QGridLayout;
    row->setHorizontalSpacing(8);
    // Each entry is a button number and 0 leaves the cell empty. The first row is Tren Nou,
    // Revenire, Anulare, Insereaza; the second is Verificare, Salvare, Corectie preturi, Ajutor,
    // Renuntare.
    const int order[2][5] = {{6, 8, 5, 4, 0}, {2, 3, 9, 7, 1}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            if (const int i = order[r][c]; i != 0)
                row->addWidget(buttons_[static_cast<std::size_t>(i - 1)], r, c);
    root->addLayout(row);

    // The fare editor comes with its own window; until then the button is off.
    Button(9)->setEnabled(false);

    // Typed names are forced to upper case with the cursor kept in place. textEdited fires only
    // for user edits, so the setText here does not trigger it again.
    connect(trainName_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = trainName_->lineEdit()->cursorPosition();
        trainName_->lineEdit()->setText(t.toUpper());
        trainName_->lineEdit()->setCursorPosition(cursor);
    });
    trainName_->lineEdit()->installEventFilter(this);
    connect(trainName_, &QComboBox::activated, this,
            [this] { run([](TrainEditor& e) { e.loadNamedTrain(); }); });
    connect(Button(6), &QPushButton::clicked, this,
            [this] { run([](TrainEditor& e) { e.chooseByName(false); }); });
    connect(Button(8), &QPushButton::clicked, this,
            [this] { run([](TrainEditor& e) { e.loadNamedTrain(); }); });
    connect(Button(5), &QPushButton::clicked, this,
            [this] { run([](TrainEditor& e) { e.deleteTrain(); }); });
    connect(Button(4), &QPushButton::clicked, this,
            [this] { run([](TrainEditor& e) { e.insertRouteStations(); }); });
    connect(Button(2), &QPushButton::clicked, this,
            [this] { run([](TrainEditor& e) { e.check(); }); });
    connect(Button(3), &QPushButton::clicked, this, [this] {
        bool saved = false;
        run([&saved](TrainEditor& e) { saved = e.save(); });
        // timetableSaved is emitted after the form is pushed back, and only when the editor's save
        // returns true.
        if (saved) emit timetableSaved();
    });
    connect(Button(9), &QPushButton::clicked, this, &TrainEditorWindow::fareEditorRequested);
    connect(Button(1), &QPushButton::clicked, this, &QWidget::close);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int cellRow, int column) {
        // A cell move goes straight to the editor without a pull or push, and the +1 skips the
        // header row.
        if (!pushing_ && cellRow >= 0) editor_.selectCell(column, cellRow + 1);
    });
    connect(stationPicker_, &QComboBox::activated, this, [this](int index) {
        const std::string name = toLatin1(stationPicker_->itemText(index));
        run([&name](TrainEditor& e) { e.pickStation(name); });
    });
    connect(messagePicker_, &QComboBox::activated, this, [this](int index) {
        const std::string text = toLatin1(messagePicker_->itemText(index));
        run([&text](TrainEditor& e) { e.pickMessage(text); });
    });
    connect(messages_, &QComboBox::activated, this,
            [this](int index) { editor_.selectMessage(index); });
    for (const bool only : {true, false}) {
        QCheckBox* box = only ? boxes_[7] : boxes_[8];
        connect(box, &QCheckBox::clicked, this, [this, only](bool ticked) {
            // Only the two holiday boxes report their clicks as they happen. Each one passes
            // whether it is the "only on holidays" box and its new state. The day boxes are read
            // at the next pull.
            run([only, ticked](TrainEditor& e) { e.setHolidayBox(only, ticked); });
        });
    }
}

bool TrainEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Anything but key presses and releases goes to the default handling.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == grid_ && event->type() == QEvent::KeyPress &&
        (key == Qt::Key_Insert || key == Qt::Key_Delete)) {
        run([key](TrainEditor& e) { key == Qt::Key_Insert ? e.insertRow() : e.deleteRow(); });
        return true;
    }
    // Enter in the train name is consumed on both press and release but acted on once, at the
    // release, by choosing the train from the typed name.
    if (watched == trainName_->lineEdit() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        if (event->type() == QEvent::KeyRelease) run([](TrainEditor& e) { e.chooseByName(true); });
        return true;
    }
    if (watched == messages_->lineEdit()) {
        // Enter or Insert in the message entry adds the typed text and Delete removes a message.
        // Both are swallowed on press so the combo box's own handling does not run.
        const bool add = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Insert;
        if (add || key == Qt::Key_Delete) {
            // Acted on when the key is released, as the list's own keys are.
            if (event->type() == QEvent::KeyRelease)
                run([add](TrainEditor& e) { add ? e.typeMessage() : e.deleteMessage(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

template <typename Command> void TrainEditorWindow::run(Command command) {
    // Commands raised while the form is being pushed are dropped.
    if (pushing_) return;
    pullForm();
    command(editor_);
    pushForm();
}

void TrainEditorWindow::fillStationPicker() {
    setItems(stationPicker_, editor_.stationPicker(), true);
}

void TrainEditorWindow::showForm() {
    pushForm();
}

void TrainEditorWindow::pullForm() {
    TrainForm& f = editor_.form();
    f.trainName = toLatin1(trainName_->currentText());
    f.inService = inService_->isChecked();
    f.routeLine = toLatin1(routeLine_->text());
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c)
            f.grid[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c)] =
                toLatin1(grid_->item(r, c)->text());
    for (std::size_t i = 0; i < kDatePickers; ++i)
        f.dates[i] = fromQDate(dates_[i]->date());
    for (std::size_t d = 0; d < 7; ++d)
        f.runsOn[d] = boxes_[d]->isChecked();
    f.onlyOnHolidays = boxes_[7]->isChecked();
    f.notOnHolidays = boxes_[8]->isChecked();
    f.messageText = toLatin1(messages_->currentText());
    f.memo.clear();
    // Blank memo lines are dropped, so the form only receives lines that have text.
    for (const QString& line : memo_->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        f.memo.push_back(toLatin1(line));
}

void TrainEditorWindow::pushForm() {
    pushing_ = true;
    const TrainForm& f = editor_.form();
    setWindowTitle(latin1(f.caption));
    // The train list is rebuilt sorted at every push, which clears the edit text, so the name is
    // set again right after.
    setItems(trainName_, f.trainList, true);
    trainName_->setEditText(latin1(f.trainName));
    (f.inService ? inService_ : suspended_)->setChecked(true);
    routeLine_->setText(latin1(f.routeLine));
    grid_->setHorizontalHeaderLabels(
        {latin1(f.grid[0][0]), latin1(f.grid[0][1]), latin1(f.grid[0][2])});
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c)
            grid_->item(r, c)->setText(
                latin1(f.grid[static_cast<std::size_t>(r) + 1][static_cast<std::size_t>(c)]));
    for (std::size_t i = 0; i < kDatePickers; ++i)
        dates_[i]->setDate(toQDate(f.dates[i]));
    for (std::size_t d = 0; d < 7; ++d)
        boxes_[d]->setChecked(f.runsOn[d]);
    boxes_[7]->setChecked(f.onlyOnHolidays);
    boxes_[8]->setChecked(f.notOnHolidays);
    setItems(messages_, f.messages, false);
    messages_->setEditText(latin1(f.messageText));
    setItems(messagePicker_, editor_.messagePicker(), false);
    QStringList memo;
    for (const std::string& line : f.memo)
        memo << latin1(line);
    memo_->setPlainText(memo.join(QLatin1Char('\n')));
    // A selected row below 1 leaves the grid's selection alone. Otherwise the cell is made current
    // and scrolled into view.
    if (f.selectedRow >= 1) {
        grid_->setCurrentCell(f.selectedRow - 1, f.selectedColumn);
        grid_->scrollToItem(grid_->item(f.selectedRow - 1, f.selectedColumn));
    }
    pushing_ = false;
}

} // namespace kalvinor
