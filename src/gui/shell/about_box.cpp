#include "gui/shell/about_box.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace kalvinor {

namespace {

// Placeholders until the project names its maintainer and address.
const QString kAutor = QStringLiteral("Echipa Kalvinor");
const QString kAutorEngleza = QStringLiteral("The Kalvinor team");
const QString kEmail = QStringLiteral("kalvinor@example.org");

QPixmap poza() {
    QPixmap p(96, 96);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0, 0, 128), 3));
    g.setBrush(QColor(0, 255, 255));
    g.drawEllipse(QRectF(4, 4, 88, 88));
    g.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygonF({{18, 66}, {40, 40}, {58, 56}, {80, 28}}));
    g.setPen(QPen(Qt::black, 2));
    g.setBrush(Qt::white);
    for (QPointF c : {QPointF(40, 40), QPointF(58, 56)})
        g.drawEllipse(c, 5, 5);
    g.setBrush(QColor(255, 0, 0));
    g.drawEllipse(QPointF(18, 66), 7, 7);
    g.drawEllipse(QPointF(80, 28), 7, 7);
    return p;
}

void stilLegatura(QLabel* l, bool subMouse) {
    QFont f = l->font();
    f.setUnderline(true);
    f.setItalic(subMouse);
    f.setBold(!subMouse);
    l->setFont(f);
}

} // namespace

QUrl AboutBox::adresaMail() {
    QUrl u(QStringLiteral("mailto:") + kEmail);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("subject"), QStringLiteral("Sugestii"));
    q.addQueryItem(QStringLiteral("body"), QString());
    u.setQuery(q);
    return u;
}

AboutBox::AboutBox(bool engleza, QWidget* parent)
    : QDialog(parent), deschideUrl([](const QUrl& u) { QDesktopServices::openUrl(u); }) {
    setWindowTitle(engleza ? QStringLiteral("Author") : QStringLiteral("Autor"));
    setModal(true);

    auto* imagine = new QLabel;
    imagine->setPixmap(poza());
    auto* nume = new QLabel(engleza ? QStringLiteral("Name     : ") + kAutorEngleza
                                    : QStringLiteral("Nume    : ") + kAutor);
    auto* eticheta = new QLabel(QStringLiteral("E-mail   : "));
    legatura_ = new QLabel(kEmail);
    QPalette pal = legatura_->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    legatura_->setPalette(pal);
    stilLegatura(legatura_, false);
    legatura_->setCursor(Qt::PointingHandCursor);
    legatura_->setAttribute(Qt::WA_Hover);
    legatura_->installEventFilter(this);

    auto* surse = new QLabel(
        engleza ? QStringLiteral(
                      "Timetable 2025-2026: the operators' open \"Mers tren\" data (data.gov.ro),\n"
                      "exported to GTFS by vasile/data.gov.ro-gtfs-exporter (MIT licence).\n"
                      "Border and coast: Natural Earth (public domain).")
                : QStringLiteral(
                      "Mersul trenurilor 2025-2026: datele deschise \"Mers tren\" (data.gov.ro),\n"
                      "exportate GTFS de vasile/data.gov.ro-gtfs-exporter (licenta MIT).\n"
                      "Granita si tarmul: Natural Earth (domeniu public)."));
    QFont mic = surse->font();
    mic.setPointSizeF(mic.pointSizeF() * 0.85);
    surse->setFont(mic);

    ok_ = new QLabel(QStringLiteral("OK"));
    ok_->setAlignment(Qt::AlignCenter);
    ok_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ok_->setLineWidth(2);
    ok_->setAutoFillBackground(true);
    QPalette palOk = ok_->palette();
    palOk.setColor(QPalette::Window, QColor(133, 200, 250));
    ok_->setPalette(palOk);
    ok_->setMinimumSize(90, 28);
    ok_->installEventFilter(this);

    auto* date = new QGridLayout;
    date->addWidget(nume, 0, 0, 1, 2);
    date->addWidget(eticheta, 1, 0);
    date->addWidget(legatura_, 1, 1);
    auto* sus = new QHBoxLayout;
    sus->addWidget(imagine);
    sus->addSpacing(12);
    sus->addLayout(date, 1);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(ok_);
    jos->addStretch();
    auto* tot = new QVBoxLayout(this);
    tot->addLayout(sus);
    tot->addWidget(surse);
    tot->addLayout(jos);
}

bool AboutBox::eventFilter(QObject* obj, QEvent* e) {
    if (obj == legatura_) {
        if (e->type() == QEvent::Enter) stilLegatura(legatura_, true);
        if (e->type() == QEvent::Leave) stilLegatura(legatura_, false);
        if (e->type() == QEvent::MouseButtonRelease) {
            deschideUrl(adresaMail());
            return true;
        }
    }
    if (obj == ok_ && e->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(obj, e);
}

} // namespace kalvinor
