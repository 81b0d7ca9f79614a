/*
 * A modal dialog showing a picture drawn in code, the author's name, a mail link and the data's
 * sources, with a raised label that acts as the OK button. The event filter drives both labels.
 * Entering or leaving the mail label switches its style between italic and bold. Releasing the
 * mouse on it hands mailAddress to the opener, which is the desktop by default and replaceable
 * through setUrlOpener. Pressing the OK label accepts the dialog.
 */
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
const QString kAuthor = QStringLiteral("Echipa Kalvinor");
const QString kEnglishAuthor = QStringLiteral("The Kalvinor team");
const QString kEmail = QStringLiteral("kalvinor@example.org");

// A 96 by 96 transparent pixmap: a cyan disc with a dark blue rim, and a black zigzag with white
// dots on its two inner bends and red dots on its two ends.
QPixmap picture() {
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

// Always underlined; italic and not bold while the mouse is over the label, bold and upright
// otherwise.
void connectionStyle(QLabel* l, bool subMouse) {
    QFont f = l->font();
    f.setUnderline(true);
    f.setItalic(subMouse);
    f.setBold(!subMouse);
    l->setFont(f);
}

} // namespace

// The subject and an empty body go in as query items, so the body item is present even though it
// is empty.
QUrl AboutBox::mailAddress() {
    QUrl u(QStringLiteral("mailto:") + kEmail);
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("subject"), QStringLiteral("Sugestii"));
    q.addQueryItem(QStringLiteral("body"), QString());
    u.setQuery(q);
    return u;
}

AboutBox::AboutBox(bool english, QWidget* parent)
    : QDialog(parent), openUrl_([](const QUrl& u) { QDesktopServices::openUrl(u); }) {
    setWindowTitle(english ? QStringLiteral("Author") : QStringLiteral("Autor"));
    setModal(true);

    auto* image = new QLabel;
    image->setPixmap(picture());
    auto* name = new QLabel(english ? QStringLiteral("Name     : ") + kEnglishAuthor
                                    : QStringLiteral("Nume    : ") + kAuthor);
    auto* label = new QLabel(QStringLiteral("E-mail   : "));
    connection_ = new QLabel(kEmail);
    // Blue link text through the palette's WindowText, the role a QLabel draws its text in.
    QPalette pale = connection_->palette();
    pale.setColor(QPalette::WindowText, QColor(0, 0, 255));
    connection_->setPalette(pale);
    // Starts in the resting style, bold and upright, until the first Enter event.
    connectionStyle(connection_, false);
    connection_->setCursor(Qt::PointingHandCursor);
    connection_->setAttribute(Qt::WA_Hover);
    connection_->installEventFilter(this);

    auto* sources = new QLabel(
        english ? QStringLiteral(
                      "Timetable 2025-2026: the operators' open \"Mers tren\" data (data.gov.ro),\n"
                      "exported to GTFS by vasile/data.gov.ro-gtfs-exporter (MIT licence).\n"
                      "Border and coast: Natural Earth (public domain).")
                : QStringLiteral(
                      "Mersul trenurilor 2025-2026: datele deschise \"Mers tren\" (data.gov.ro),\n"
                      "exportate GTFS de vasile/data.gov.ro-gtfs-exporter (licenta MIT).\n"
                      "Granita si tarmul: Natural Earth (domeniu public)."));
    // The sources use 85% of the label's font, for example 10 points becomes 8.5.
    QFont small = sources->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    sources->setFont(small);

    // OK is a raised-panel label, not a button; the event filter handles its press.
    ok_ = new QLabel(QStringLiteral("OK"));
    ok_->setAlignment(Qt::AlignCenter);
    ok_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ok_->setLineWidth(2);
    ok_->setAutoFillBackground(true);
    QPalette paleOk = ok_->palette();
    paleOk.setColor(QPalette::Window, QColor(133, 200, 250));
    ok_->setPalette(paleOk);
    ok_->setMinimumSize(90, 28);
    ok_->installEventFilter(this);

    auto* details = new QGridLayout;
    details->addWidget(name, 0, 0, 1, 2);
    details->addWidget(label, 1, 0);
    details->addWidget(connection_, 1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(image);
    top->addSpacing(12);
    top->addLayout(details, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok_);
    bottom->addStretch();
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(sources);
    all->addLayout(bottom);
}

bool AboutBox::eventFilter(QObject* obj, QEvent* e) {
    if (obj == connection_) {
        if (e->type() == QEvent::Enter) connectionStyle(connection_, true);
        if (e->type() == QEvent::Leave) connectionStyle(connection_, false);
        // The link opens on release, and returning true keeps the label from handling the event
        // further.
        if (e->type() == QEvent::MouseButtonRelease) {
            openUrl_(mailAddress());
            return true;
        }
    }
    // OK acts on press, not release; accept closes the modal dialog with the Accepted result.
    if (obj == ok_ && e->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(obj, e);
}

} // namespace kalvinor
