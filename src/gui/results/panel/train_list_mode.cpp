/*
 * Shows every train in one list that can be jumped through by four category radio buttons, inside
 * the connections window. TrainList turns mouse releases and Return/Enter into signals, and
 * TrainListDelegate paints each item at a fixed size in its category colour. fillList fills the
 * list and computes the category jump positions from the items shown. A click or Enter on an item
 * parses a train name from its text and emits chosenTrain. The label and list are also used by the
 * station board.
 */
#include "gui/results/panel/train_list_mode.h"

#include "core/map/map_colours.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/design_units.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

namespace kalvinor {

namespace {

// Rounded half-to-even and never below 1 pixel.
QFont fontSize(const QString& family, double pixelsSize, bool bold) {
    QFont f(family);
    f.setPixelSize(std::max(1, roundHalfEven(pixelsSize)));
    f.setBold(bold);
    return f;
}

// Large fonts on a screen narrower than 900 pixels.
bool smallFonts(const Screen& e) {
    return e.FonturiMari && e.LatimeEcran < 900;
}

} // namespace

// The colour is blue unless elementColour finds one for the item. The shown text comes from
// itemShownText, not from the stored text directly.
void TrainListDelegate::paint(QPainter* p, const QStyleOptionViewItem& o,
                              const QModelIndex& index) const {
    const std::u16string element = index.data(Qt::DisplayRole).toString().toStdU16String();
    const bool selected = o.state & QStyle::State_Selected;
    p->save();
    // A pale selection, so that the category colours stay readable on it.
    p->fillRect(o.rect, selected ? QColor(255, 236, 150) : QColor(Qt::white));
    QColor colour = tableColour(kBlue);
    if (const auto c = elementColour(element)) colour = tableColour(*c);
    p->setPen(colour);
    p->setFont(o.font);
    const QFontMetrics m(o.font);
    // drawText places the baseline at y, so the ascent is added to keep the glyphs one pixel below
    // the row's top.
    p->drawText(o.rect.left() + 1, o.rect.top() + 1 + m.ascent(),
                QString::fromStdU16String(std::u16string(itemShownText(element))));
    p->restore();
}

// Every row has the size applyScreen last stored in the delegate.
QSize TrainListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {elementWidth, elementHeight};
}

void TrainList::mouseReleaseEvent(QMouseEvent* e) {
    // The base handles the release first, so currentRow already reflects the click when mouseUp is
    // emitted.
    QListWidget::mouseReleaseEvent(e);
    emit mouseUp();
}

void TrainList::keyPressEvent(QKeyEvent* e) {
    // Return and Enter are swallowed, not passed to QListWidget.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit enter();
        return;
    }
    QListWidget::keyPressEvent(e);
}

TrainListMode::TrainListMode(QWidget* host, const LoadedData& data)
    : QObject(host), host_(host), data_(data) {
    group_ = new QGroupBox(host);
    for (QRadioButton*& b : buttons_) {
        b = new QRadioButton(host);
        b->setAutoExclusive(true);
    }
    for (int g = 0; g < 4; ++g)
        connect(buttons_[static_cast<std::size_t>(g)], &QRadioButton::released, this,
                [this, g] { jump(g); });
    label_ = new QLabel(host);
    list_ = new TrainList(host);
    delegate_ = new TrainListDelegate(list_);
    list_->setItemDelegate(delegate_);
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(list_, &TrainList::mouseUp, this, [this] {
        emit activity();
        // An item is chosen only when a row is current; a release over empty space only counts as
        // activity.
        if (list_->currentRow() >= 0) chooseItem();
        list_->viewport()->update();
    });
    connect(list_, &TrainList::enter, this, &TrainListMode::chooseItem);

    // Creation: the list and its jump positions; the captions of the groups found.
    fillList(true);
    const char* captions[4] = {"Tren Regio", "Tren Interregio", "Tren Intercity", "Tren Eurocity"};
    const std::optional<std::size_t> p[4] = {positions_.Regio, positions_.Interregio,
                                             positions_.Intercity, positions_.EuroCity};
    for (int g = 0; g < 4; ++g)
        if (p[g]) buttons_[static_cast<std::size_t>(g)]->setText(QString::fromLatin1(captions[g]));
    buttons_[0]->setChecked(true);
    // Starts at the Regio position, or row 0 without one.
    currentPosition_ = static_cast<int>(positions_.Regio.value_or(0));
    hideList();
}

void TrainListMode::fillList(bool withoutDiacritics) {
    list_->clear();
    for (const std::u16string& e :
         trainListItems(data_.timetable, data_.network, withoutDiacritics))
        list_->addItem(QString::fromStdU16String(e));
    std::vector<std::u16string> items;
    items.reserve(static_cast<std::size_t>(list_->count()));
    for (int i = 0; i < list_->count(); ++i)
        items.push_back(list_->item(i)->text().toStdU16String());
    // Positions are computed from the texts read back out of the list, so they index its rows.
    positions_ = jumpPositions(items);
}

void TrainListMode::applyScreen() {
    const Screen& e = data_.screen;
    const QString buttonsFamily =
        smallFonts(e) ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
    const QFont buttonsFont = fontSize(buttonsFamily, fontPixels(e, smallFonts(e) ? 7 : 9), false);
    group_->setGeometry(QRect(pp(e, 110, 15), QSize(px(e, 283), py(e, 63))));
    group_->setFont(buttonsFont);
    // A 2x2 grid in design units: two columns, two rows.
    const QPoint pos[4] = {{122, 31}, {122, 51}, {256, 31}, {256, 51}};
    for (int g = 0; g < 4; ++g) {
        QRadioButton* b = buttons_[static_cast<std::size_t>(g)];
        b->setGeometry(
            QRect(pp(e, pos[g].x(), pos[g].y()), QSize(px(e, 130), std::max(py(e, 17), 17))));
        b->setFont(buttonsFont);
    }
    label_->setFont(
        fontSize(smallFonts(e) ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"),
                 fontPixels(e, smallFonts(e) ? 8 : 10), true));
    label_->move(pp(e, 28, 92));
    label_->adjustSize();
    list_->setGeometry(QRect(pp(e, 20, 110), QSize(px(e, 480), py(e, 614))));
    // Wider than the 480-unit list, so the list scrolls horizontally.
    delegate_->elementWidth = px(e, 900); // the horizontal scroll extent
    const QString listFamily = fontName(e);
    if (e.FonturiMari) {
        list_->setFont(fontSize(listFamily, fontPixels(e, 9), true));
        // Row heights are fixed pixel values, not scaled with the screen.
        delegate_->elementHeight = 16;
    } else {
        list_->setFont(fontSize(listFamily, fontPixels(e, 11), true));
        delegate_->elementHeight = e.LatimeEcran >= 900 ? 24 : 15;
    }
}

void TrainListMode::show(bool Engleza, TDate today) {
    applyScreen();
    group_->setTitle(Engleza ? QStringLiteral("TYPE TRAIN") : QStringLiteral("TIP TREN"));
    const auto captions = kindButtonCaptions(today, Engleza);
    for (int g = 0; g < 4; ++g) {
        QRadioButton* b = buttons_[static_cast<std::size_t>(g)];
        b->setText(QString::fromStdU16String(captions[static_cast<std::size_t>(g)]));
        QPalette pale = b->palette();
        pale.setColor(QPalette::WindowText, g == 3 && std::floor(today) >= 40888
                                                ? tableColour(2 /* green */)
                                                : QColor(Qt::black));
        b->setPalette(pale);
    }
    label_->setText(Engleza ? QStringLiteral("SELECT THE NAME OF TRAIN")
                            : QStringLiteral("SELECTIE NUME TREN"));
    label_->adjustSize();
    // Refilled with diacritics on each show; the jump positions are recomputed with it.
    fillList(false);
    for (QWidget* w : std::initializer_list<QWidget*>{group_, label_, list_})
        w->show();
    for (QRadioButton* b : buttons_) {
        b->show();
        b->raise();
    }
    if (list_->count() > 0) {
        // The stored position is clamped to the list; position 250 in a 200-item list selects row
        // 199.
        const int row = std::clamp(currentPosition_, 0, list_->count() - 1);
        list_->setCurrentRow(row);
        list_->scrollToItem(list_->item(row), QAbstractItemView::PositionAtTop);
    }
    list_->setFocus();
}

void TrainListMode::hideList() {
    group_->hide();
    label_->hide();
    list_->hide();
    for (QRadioButton* b : buttons_)
        b->hide();
}

void TrainListMode::jump(int group) {
    const std::optional<std::size_t> p[4] = {positions_.Regio, positions_.Interregio,
                                             positions_.Intercity, positions_.EuroCity};
    // A group outside 0..3 is ignored. A category with no position jumps to row 0.
    if (group < 0 || group > 3) return;
    currentPosition_ = static_cast<int>(p[group].value_or(0));
    if (list_->count() > 0) {
        const int row = std::clamp(currentPosition_, 0, list_->count() - 1);
        // Scrolls the row to the top before selecting it.
        list_->scrollToItem(list_->item(row), QAbstractItemView::PositionAtTop);
        list_->setCurrentRow(row);
    }
    buttons_[static_cast<std::size_t>(group)]->setChecked(true);
    emit activity();
    list_->setFocus();
}

void TrainListMode::chooseItem() {
    const QListWidgetItem* element = list_->currentItem();
    // With no current item, or a name that cannot be parsed from its text, nothing is emitted.
    if (!element) return;
    const std::string name = trainNameFromItem(element->text().toStdU16String());
    if (name.empty()) return;
    emit chosenTrain(name);
}

} // namespace kalvinor
