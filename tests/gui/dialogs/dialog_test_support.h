#pragma once
// Helpers of the dialog tests: a small network with real station names, the
// warning box caught and closed, and screenshots on request.

#include "../../core/routing/test_network.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace kalvinor::test {

// A line of real stations with a branch, drawn on two segments:
//   Arad(1) - Timisoara Nord(2) - ... along segment 1 (horizontal),
//   Brasov(5) - Bucuresti Nord(6) - Constanta(7) along segment 2 (vertical).
inline TestNetwork dialogNetwork() {
    TestNetwork t;
    const char* name[] = {
        "",           "Arad",           "Timisoara Nord",    "Deva",         "Sibiu",
        "Brasov",     "Bucuresti Nord", "Constanta",         "Cluj Napoca",  "Targu Mures",
        "Iasi",       "Suceava Nord",   "Bucuresti Basarab", "Ploiesti Sud", "Ploiesti Vest",
        "Sighisoara", "Craiova",        "Tulcea Oras"};
    // Linked in a chain 1-2-3-4-5-6-7 and a branch 3-8-9, 5-15-9; the rest stay off the graph.
    t.link(1, 2, 57, 1);
    t.link(2, 3, 150, 1);
    t.link(3, 4, 120, 1);
    t.link(4, 5, 144, 1);
    t.link(5, 6, 166, 2);
    t.link(6, 7, 225, 2);
    t.link(3, 8, 180, 3);
    t.link(8, 9, 100, 3);
    t.link(5, 15, 123, 4);
    t.link(15, 9, 55, 4);
    Network& r = *t;
    for (std::size_t i = 1; i < std::size(name); ++i)
        r.NumeGari[i] = name[i];
    r.NrGari = static_cast<std::uint16_t>(std::size(name) - 1);
    r.Segmente[1] = {80, 300, 480, 300};
    for (std::uint16_t k = 1; k <= 5; ++k)
        r.GariSegment[1][k] = k;
    r.NrGariSegment[1] = 5;
    r.Segmente[2] = {700, 250, 700, 550};
    r.GariSegment[2][1] = 5;
    r.GariSegment[2][2] = 6;
    r.GariSegment[2][3] = 7;
    r.NrGariSegment[2] = 3;
    r.Segmente[3] = {300, 100, 300, 300};
    r.GariSegment[3][1] = 3;
    r.GariSegment[3][2] = 8;
    r.GariSegment[3][3] = 9;
    r.NrGariSegment[3] = 3;
    r.Segmente[4] = {480, 300, 600, 150};
    r.GariSegment[4][1] = 5;
    r.GariSegment[4][2] = 15;
    r.GariSegment[4][3] = 9;
    r.NrGariSegment[4] = 3;
    return t;
}

// Waits for the next message box, remembers its title and text, and closes it.
struct MessageCatcher {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
    void wait() {
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            seen = true;
            timer->stop();
            timer->deleteLater();
            box->accept();
        });
        timer->start();
    }
};

// The directory named by KALVINOR_DIALOG_SCREENSHOT_DIR, or empty.
inline QString screenshotsFolder() {
    return qEnvironmentVariable("KALVINOR_DIALOG_SCREENSHOT_DIR");
}

// The offscreen platform draws no window frame: a title bar with the window's
// caption is painted above the grabbed contents so that the caption shows.
// windowHeight: the height of the window within the contents when a drop-down
// list reaches below it (the frame goes round the window only).
inline QPixmap withTitleBar(const QPixmap& content, const QString& title, int windowHeight = -1) {
    const int bar = 26;
    if (windowHeight < 0) windowHeight = content.height();
    QPixmap image(content.width() + 2, content.height() + bar + 1);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(0, 0, image.width(), bar + windowHeight + 1, QColor(10, 36, 106));
    QLinearGradient g(0, 0, image.width(), 0);
    g.setColorAt(0, QColor(10, 36, 106));
    g.setColorAt(1, QColor(166, 202, 240));
    p.fillRect(0, 0, image.width(), bar, g);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 0, image.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft, title);
    p.drawPixmap(1, bar, content);
    return image;
}

inline void saveScreenshot(const QPixmap& image, const QString& name) {
    const QString folder = screenshotsFolder();
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name);
}

} // namespace kalvinor::test
