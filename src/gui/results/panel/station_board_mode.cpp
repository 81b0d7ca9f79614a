/*
 * Builds and shows a station's departures and arrivals board inside the connections window. It
 * owns a station combo box and three radio buttons, and borrows the train-list mode's title label
 * and list widget. Picking a station by any route, or changing the radio choice, ends in
 * TntComboBox1Select. That method looks up the station, builds the board, refills the shared list,
 * retitles and moves the label, and emits boardRebuilt. The building_ flag silences the radio
 * handler while the code checks a button itself.
 */
#include "gui/results/panel/station_board_mode.h"

#include "gui/dialogs/station_combo_box.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/design_units.h"
#include "gui/results/panel/train_list_mode.h"

#include <QButtonGroup>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace kalvinor {

namespace {

// Built from pointer and length, so the view needs no terminating zero.
QString qtext(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// Rounded half-to-even and never below 1 pixel.
QFont sizedFont(const QString& family, double pixels, bool bold) {
    QFont f(family);
    f.setPixelSize(std::max(1, roundHalfEven(pixels)));
    f.setBold(bold);
    return f;
}

} // namespace

StationBoardMode::StationBoardMode(QWidget* host, const LoadedData& data, TrainListMode& list)
    : QObject(host), host_(host), data_(data), list_(list) {
    group_ = new QGroupBox(host);
    // A group of their own, apart from the train list's type buttons on the same window.
    auto* buttons = new QButtonGroup(this);
    for (QRadioButton** b : {&departures_, &arrivals_, &both_}) {
        *b = new QRadioButton(host);
        buttons->addButton(*b);
        // toggled also fires for the button being unchecked; the `on` test keeps it to one rebuild
        // per change.
        connect(*b, &QRadioButton::toggled, this, [this](bool on) {
            if (!on || building_) return;
            emit activity();
            TntComboBox1Select();
        });
    }
    // Guarded because box_ does not exist yet, and TntComboBox1Select reads it.
    building_ = true;
    both_->setChecked(true);
    building_ = false;

    box_ = new StationComboBox(host);
    QStringList names;
    for (const std::u16string& name : boardStationNames(data_.network))
        names << qtext(name);
    box_->setNames(names);
    box_->setEditText(QStringLiteral("București Nord"));
    connect(box_, &QComboBox::activated, this, [this] { TntComboBox1Select(); });
    connect(box_->lineEdit(), &QLineEdit::returnPressed, this, [this] { TntComboBox1Select(); });
    // The completer's pick is written into the box first, because TntComboBox1Select reads the
    // box's current text.
    connect(box_->narrowingCompleter(), qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) {
                box_->setEditText(name);
                TntComboBox1Select();
            });
    hideList();
}

// Any value other than Departures or Arrivals yields the Both button.
QRadioButton* StationBoardMode::RadioButton(BoardChoice choice) const {
    switch (choice) {
    case BoardChoice::Departures:
        return departures_;
    case BoardChoice::Arrivals:
        return arrivals_;
    case BoardChoice::Both:
        break;
    }
    return both_;
}

// With none checked, Both is returned.
BoardChoice StationBoardMode::choice() const {
    if (departures_->isChecked()) return BoardChoice::Departures;
    if (arrivals_->isChecked()) return BoardChoice::Arrivals;
    return BoardChoice::Both;
}

void StationBoardMode::applyScreen() {
    const Screen& e = data_.screen;
    // Large fonts on a screen narrower than 900 pixels switch to Arial at 7 instead of Times New
    // Roman at 9.
    const bool small = e.FonturiMari && e.LatimeEcran < 900;
    const QString serif = QStringLiteral("Times New Roman");
    const QFont choiceFont =
        sizedFont(small ? QStringLiteral("Arial") : serif, fontPixels(e, small ? 7 : 9), false);
    group_->setGeometry(QRect(pp(e, 350, 10), QSize(px(e, 150), py(e, 82))));
    group_->setFont(choiceFont);
    // At least 17 pixels high, so the captions fit on scaled-down screens.
    const int height = std::max(py(e, 17), 17);
    departures_->setGeometry(QRect(pp(e, 355, 29), QSize(px(e, 100), height)));
    arrivals_->setGeometry(QRect(pp(e, 355, 47), QSize(px(e, 100), height)));
    both_->setGeometry(QRect(pp(e, 355, 65), QSize(px(e, 140), height)));
    for (QRadioButton* b : {departures_, arrivals_, both_})
        b->setFont(choiceFont);
    box_->setFont(sizedFont(fontName(e), fontPixels(e, e.FonturiMari ? 10 : 12), true));
    box_->move(pp(e, 90, 55));
    box_->setFixedWidth(px(e, 193));
    // Lays out the shared list and label; TntComboBox1Select later moves the label to its
    // per-choice position.
    list_.applyScreen();
    list_.Label1()->setFont(
        sizedFont(small ? QStringLiteral("Arial") : serif, fontPixels(e, small ? 8 : 10), true));
}

void StationBoardMode::show(bool Engleza) {
    English_ = Engleza;
    // Hides all of the train list's controls. The label and list are shown again below, so only
    // the type buttons stay hidden.
    list_.hideList();
    applyScreen();
    group_->setTitle(Engleza ? QStringLiteral("Departures-Arrivals")
                             : QStringLiteral("Plecari-Sosiri"));
    departures_->setText(Engleza ? QStringLiteral("Departures") : QStringLiteral("Plecari"));
    arrivals_->setText(Engleza ? QStringLiteral("Arrivals") : QStringLiteral("Sosiri"));
    both_->setText(Engleza ? QStringLiteral("Departures-Arrivals")
                           : QStringLiteral("Plecari-Sosiri"));
    // Both is reset silently, so exactly one board is built, by the explicit call that follows.
    building_ = true;
    both_->setChecked(true);
    building_ = false;
    TntComboBox1Select();
    for (QWidget* w : std::initializer_list<QWidget*>{group_, departures_, arrivals_, both_, box_,
                                                      list_.Label1(), list_.TntListBox3()}) {
        w->show();
        w->raise();
    }
    box_->setFocus();
}

void StationBoardMode::hideList() {
    for (QWidget* w : std::initializer_list<QWidget*>{group_, departures_, arrivals_, both_, box_})
        w->hide();
}

void StationBoardMode::TntComboBox1Select() {
    const QString text = box_->currentText();
    // Empty text returns without a rebuild and without emitting boardRebuilt.
    if (text.isEmpty()) return;
    const std::uint16_t station = findBoardStation(
        data_.network, std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<std::size_t>(text.size())));
    const BoardChoice c = choice();
    // Station 0 means no match: the list keeps its items, but the title and the signal still
    // follow.
    if (station != 0) {
        // A name typed without its diacritics or capitals shows as the station's.
        const QString name = qtext(data_.network.NumeGariW[station]);
        // The typed text is compared trimmed and case-insensitively. The station's own spelling
        // replaces it only when they differ, so " Name " is left alone but a differently spelled
        // name is rewritten.
        if (name.compare(text.trimmed(), Qt::CaseInsensitive) != 0) box_->setEditText(name);
        board_ = buildStationBoard(data_.timetable, data_.network, station, c);
        QListWidget* list = list_.TntListBox3();
        list->clear();
        for (const BoardItem& item : board_.items)
            list->addItem(qtext(item.text));
    }
    QLabel* title = list_.Label1();
    title->setText(qtext(boardTitle(c, English_)));
    // The title's x depends on the choice and the language; adjustSize fits the label to its new
    // text.
    title->move(pp(data_.screen, boardTitleX(c, English_), kBoardTitleY));
    title->adjustSize();
    emit boardRebuilt();
}

} // namespace kalvinor
