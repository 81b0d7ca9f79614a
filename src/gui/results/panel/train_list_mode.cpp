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

QFont fontMarime(const QString& familie, double marimePixeli, bool aldin) {
    QFont f(familie);
    f.setPixelSize(std::max(1, roundHalfEven(marimePixeli)));
    f.setBold(aldin);
    return f;
}

bool fonturiMici(const Screen& e) {
    return e.FonturiMari && e.LatimeEcran < 900;
}

} // namespace

void DelegatListaTrenuri::paint(QPainter* p, const QStyleOptionViewItem& o,
                                const QModelIndex& index) const {
    const std::u16string element = index.data(Qt::DisplayRole).toString().toStdU16String();
    const bool selectat = o.state & QStyle::State_Selected;
    p->save();
    // A pale selection, so that the category colours stay readable on it.
    p->fillRect(o.rect, selectat ? QColor(255, 236, 150) : QColor(Qt::white));
    QColor culoare = culoareTabel(kAlbastru);
    if (const auto c = culoareElement(element)) culoare = culoareTabel(*c);
    p->setPen(culoare);
    p->setFont(o.font);
    const QFontMetrics m(o.font);
    p->drawText(o.rect.left() + 1, o.rect.top() + 1 + m.ascent(),
                QString::fromStdU16String(std::u16string(textAfisatElement(element))));
    p->restore();
}

QSize DelegatListaTrenuri::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {latimeElement, inaltimeElement};
}

void ListaTrenuri::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e);
    emit mouseUp();
}

void ListaTrenuri::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit enter();
        return;
    }
    QListWidget::keyPressEvent(e);
}

ModListaTrenuri::ModListaTrenuri(QWidget* gazda, const LoadedData& date)
    : QObject(gazda), gazda_(gazda), date_(date) {
    grup_ = new QGroupBox(gazda);
    for (QRadioButton*& b : butoane_) {
        b = new QRadioButton(gazda);
        b->setAutoExclusive(true);
    }
    for (int g = 0; g < 4; ++g)
        connect(butoane_[static_cast<std::size_t>(g)], &QRadioButton::released, this,
                [this, g] { salt(g); });
    eticheta_ = new QLabel(gazda);
    lista_ = new ListaTrenuri(gazda);
    delegat_ = new DelegatListaTrenuri(lista_);
    lista_->setItemDelegate(delegat_);
    lista_->setUniformItemSizes(true);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(lista_, &ListaTrenuri::mouseUp, this, [this] {
        emit activitate();
        if (lista_->currentRow() >= 0) alegeElementul();
        lista_->viewport()->update();
    });
    connect(lista_, &ListaTrenuri::enter, this, &ModListaTrenuri::alegeElementul);

    // Creation: the list and its jump positions; the captions of the groups found.
    umpleLista(true);
    const char* captii[4] = {"Tren Regio", "Tren Interregio", "Tren Intercity", "Tren Eurocity"};
    const std::optional<std::size_t> p[4] = {pozitii_.Regio, pozitii_.Interregio,
                                             pozitii_.Intercity, pozitii_.EuroCity};
    for (int g = 0; g < 4; ++g)
        if (p[g]) butoane_[static_cast<std::size_t>(g)]->setText(QString::fromLatin1(captii[g]));
    butoane_[0]->setChecked(true);
    pozitieCurenta_ = static_cast<int>(pozitii_.Regio.value_or(0));
    ascunde();
}

void ModListaTrenuri::umpleLista(bool faraDiacritice) {
    lista_->clear();
    for (const std::u16string& e : elementeListaTrenuri(date_.mers, date_.retea, faraDiacritice))
        lista_->addItem(QString::fromStdU16String(e));
    std::vector<std::u16string> elemente;
    elemente.reserve(static_cast<std::size_t>(lista_->count()));
    for (int i = 0; i < lista_->count(); ++i)
        elemente.push_back(lista_->item(i)->text().toStdU16String());
    pozitii_ = pozitiiSalt(elemente);
}

void ModListaTrenuri::aplicaEcran() {
    const Screen& e = date_.ecran;
    const QString familieButoane =
        fonturiMici(e) ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
    const QFont fontButoane =
        fontMarime(familieButoane, pixeliFont(e, fonturiMici(e) ? 7 : 9), false);
    grup_->setGeometry(QRect(pp(e, 110, 15), QSize(px(e, 283), py(e, 63))));
    grup_->setFont(fontButoane);
    const QPoint poz[4] = {{122, 31}, {122, 51}, {256, 31}, {256, 51}};
    for (int g = 0; g < 4; ++g) {
        QRadioButton* b = butoane_[static_cast<std::size_t>(g)];
        b->setGeometry(
            QRect(pp(e, poz[g].x(), poz[g].y()), QSize(px(e, 130), std::max(py(e, 17), 17))));
        b->setFont(fontButoane);
    }
    eticheta_->setFont(
        fontMarime(fonturiMici(e) ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"),
                   pixeliFont(e, fonturiMici(e) ? 8 : 10), true));
    eticheta_->move(pp(e, 28, 92));
    eticheta_->adjustSize();
    lista_->setGeometry(QRect(pp(e, 20, 110), QSize(px(e, 480), py(e, 614))));
    delegat_->latimeElement = px(e, 900); // the horizontal scroll extent
    const QString familieLista = numeFont(e);
    if (e.FonturiMari) {
        lista_->setFont(fontMarime(familieLista, pixeliFont(e, 9), true));
        delegat_->inaltimeElement = 16;
    } else {
        lista_->setFont(fontMarime(familieLista, pixeliFont(e, 11), true));
        delegat_->inaltimeElement = e.LatimeEcran >= 900 ? 24 : 15;
    }
}

void ModListaTrenuri::arata(bool Engleza, TDate azi) {
    aplicaEcran();
    grup_->setTitle(Engleza ? QStringLiteral("TYPE TRAIN") : QStringLiteral("TIP TREN"));
    const auto captii = captiiButoaneTip(azi, Engleza);
    for (int g = 0; g < 4; ++g) {
        QRadioButton* b = butoane_[static_cast<std::size_t>(g)];
        b->setText(QString::fromStdU16String(captii[static_cast<std::size_t>(g)]));
        QPalette pal = b->palette();
        pal.setColor(QPalette::WindowText, g == 3 && std::floor(azi) >= 40888
                                               ? culoareTabel(2 /* green */)
                                               : QColor(Qt::black));
        b->setPalette(pal);
    }
    eticheta_->setText(Engleza ? QStringLiteral("SELECT THE NAME OF TRAIN")
                               : QStringLiteral("SELECTIE NUME TREN"));
    eticheta_->adjustSize();
    umpleLista(false);
    for (QWidget* w : std::initializer_list<QWidget*>{grup_, eticheta_, lista_})
        w->show();
    for (QRadioButton* b : butoane_) {
        b->show();
        b->raise();
    }
    if (lista_->count() > 0) {
        const int rand = std::clamp(pozitieCurenta_, 0, lista_->count() - 1);
        lista_->setCurrentRow(rand);
        lista_->scrollToItem(lista_->item(rand), QAbstractItemView::PositionAtTop);
    }
    lista_->setFocus();
}

void ModListaTrenuri::ascunde() {
    grup_->hide();
    eticheta_->hide();
    lista_->hide();
    for (QRadioButton* b : butoane_)
        b->hide();
}

void ModListaTrenuri::salt(int grup) {
    const std::optional<std::size_t> p[4] = {pozitii_.Regio, pozitii_.Interregio,
                                             pozitii_.Intercity, pozitii_.EuroCity};
    if (grup < 0 || grup > 3) return;
    pozitieCurenta_ = static_cast<int>(p[grup].value_or(0));
    if (lista_->count() > 0) {
        const int rand = std::clamp(pozitieCurenta_, 0, lista_->count() - 1);
        lista_->scrollToItem(lista_->item(rand), QAbstractItemView::PositionAtTop);
        lista_->setCurrentRow(rand);
    }
    butoane_[static_cast<std::size_t>(grup)]->setChecked(true);
    emit activitate();
    lista_->setFocus();
}

void ModListaTrenuri::alegeElementul() {
    const QListWidgetItem* element = lista_->currentItem();
    if (!element) return;
    const std::string nume = numeTrenDinElement(element->text().toStdU16String());
    if (nume.empty()) return;
    emit trenAles(nume);
}

} // namespace kalvinor
