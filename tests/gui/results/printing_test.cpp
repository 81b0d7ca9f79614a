// Print-outs on real printer page sizes: with the printer factors, every text
// of the connections and of a list lies on the printable page of A4 and Letter
// portrait, the pages painted are the pages composed (no blank sheet), and a
// job that cannot start says so.

#include "../../core/results/results_fixture.h"

#include "core/results/printed_pages.h"
#include "gui/results/printing.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

using namespace kalvinor;

namespace {

// The longest names the station table holds (25 characters) and train names of 13.
std::unique_ptr<Network> longNames() {
    // Station 4 is 25 copies of W, the widest letter, so it gives the widest possible station
    // text; station 3 ends in a space.
    return test::namedNetwork({{1, "Campulung Moldovenesc Hmx"},
                               {2, "Bucuresti Basarab"},
                               {3, "Dornesti Statie Cf Halta "},
                               {4, "WWWWWWWWWWWWWWWWWWWWWWWWW"}});
}

// Fills 40 identical connections whose legs use the long station names and the 13-character train
// names, with both class prices at 99999.99 so the price columns carry their widest text. Forty
// connections are enough to make the print-out run over more than three pages.
void fill(ConnectionTable& t) {
    for (int c = 0; c < 40; ++c) {
        t.Legaturi[static_cast<std::size_t>(c)] = test::connection({{1, "IRN 123456789", 60},
                                                                    {3, "IRN 123456789", 70, 999},
                                                                    {3, "PM 12345+6789", 80},
                                                                    {2, "PM 12345+6789", 200, 999},
                                                                    {2, "TWWWWWWWWWWWW", 210},
                                                                    {4, "TWWWWWWWWWWWW", 230, 999}},
                                                                   {1, 2});
        t.PretCl2[static_cast<std::size_t>(c)] = 99999.99f;
        t.PretCl1[static_cast<std::size_t>(c)] = 99999.99f;
    }
    t.NrLegaturi = 40;
}

// The name is used both as the PDF file name and as the failure message. The margin in millimetres
// applies to all four sides.
struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    int dpi;
    double marginMm;
};

// Two sheet sizes, each at a lower and a higher resolution; the 1200 dpi entries have no margin,
// so there the printable page is the whole sheet.
const Paper kPapers[] = {
    {"A4 600 dpi", QPageSize::A4, 600, 4.2},
    {"A4 1200 dpi", QPageSize::A4, 1200, 0},
    {"Letter 300 dpi", QPageSize::Letter, 300, 6.35},
    {"Letter 1200 dpi", QPageSize::Letter, 1200, 0},
};

// PDF output writes to a file, so no physical printer is needed and pdfinfo can count the pages
// afterwards.
void setUp(QPrinter& printer, const Paper& paper, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setResolution(paper.dpi);
    printer.setPageLayout(
        QPageLayout(QPageSize(paper.size), QPageLayout::Portrait,
                    QMarginsF(paper.marginMm, paper.marginMm, paper.marginMm, paper.marginMm),
                    QPageLayout::Millimeter));
}

// Every text's box, at the painter's place for it, inside the printable page.
void checkOnPage(const std::vector<PrintedPage>& pages, const QPrinter& printer, const QFont& font,
                 const PrinterFactors& f, const char* paper) {
    // Measured against the printer device, so widths and heights come out in the same device
    // pixels the painter uses. QFontMetrics takes a non-const device, hence the const_cast.
    const QFontMetrics fm(font, const_cast<QPrinter*>(&printer));
    // QPrinter's width and height are those of the printable area in device pixels, so this
    // rectangle is the printable page at the painter's origin.
    const QRect page(0, 0, printer.width(), printer.height());
    for (const PrintedPage& items : pages)
        for (const PrintedItem& item : items) {
            // A printed item is either a text or a line; for a line, only its (x2,y2) end, mapped
            // by the factors, is checked.
            const auto* text = std::get_if<PrintedText>(&item);
            if (!text) {
                const auto& line = std::get<PrintedLine>(item);
                QVERIFY2(page.contains(QPoint(f.toX(line.x2), f.toY(line.y2))), paper);
                continue;
            }
            const QString s = QString::fromStdU16String(text->text);
            // The box's top-left is the factor-mapped position, its width the advance of the whole
            // string and its height the font's line height.
            const QRect box(f.toX(text->x), f.toY(text->y), fm.horizontalAdvance(s), fm.height());
            QVERIFY2(page.contains(box),
                     qPrintable(QStringLiteral("%1: \"%2\" at %3,%4 size %5x%6 of page %7x%8")
                                    .arg(QLatin1String(paper), s)
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(page.width())
                                    .arg(page.height())));
        }
}

// Runs pdfinfo, waits up to 30 seconds and reads the number from its "Pages:" line; it returns -1
// on a timeout or when no such line is found.
int pdfPages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000)) return -1;
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

  private slots:
    void connectionsLieOnThePrintablePage() {
        const auto network = longNames();
        auto table = std::make_unique<ConnectionTable>();
        fill(*table);
        PrintConnectionsContext context;
        context.network = network.get();
        context.GaraSosire = 4;
        context.DataCalatoriei = 46037;
        PrintSelection all{};
        // Selects every connection for printing.
        all.fill(true);
        QTemporaryDir dir;
        for (const Paper& paper : kPapers) {
            QPrinter printer(QPrinter::HighResolution);
            const QString pdf = dir.filePath(QString::fromLatin1(paper.name) + ".pdf");
            setUp(printer, paper, pdf);
            const QFont font = connectionsPrintFont();
            std::vector<PrintedPage> composed;
            // The composer is called with the printer's metrics and stores its pages, so the pages
            // that were painted can be compared with the pages that were composed.
            const auto error = paintPrintedPages(
                printer, font,
                [&](const PrintMetrics& m) {
                    composed = Tip_Leg(context, *table, all, m.factors);
                    return composed;
                },
                false);
            QVERIFY2(!error, qPrintable(error.value_or(QString())));
            QVERIFY(composed.size() > 3);
            // The factors are computed again from the printer's page size, independently of the
            // ones handed to the composer.
            checkOnPage(composed, printer, font,
                        PrinterFactors::forPage(printer.width(), printer.height()), paper.name);
            // Only when pdfinfo is installed: one PDF page per composed page, so a blank extra
            // sheet makes this fail.
            if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
                QCOMPARE(pdfPages(pdf), int(composed.size()));
        }
    }

    // 150 long items force several pages, and the last item, 300 characters with no space, cannot
    // be wrapped at a word.
    void listItemsLieOnThePrintablePage() {
        std::vector<std::u16string> items;
        for (int k = 0; k < 150; ++k)
            items.push_back(u"08=IRN 1941: Satu Mare-Baia Mare-Dej Călători-Beclean pe Someș-Deda-"
                            u"Miercurea Ciuc-Brașov-Predeal-București Băneasa-Constanța  << sos. "
                            u"01:15 - pl. 01:28 >>");
        items.push_back(std::u16string(300, u'W')); // no place to break it
        QTemporaryDir dir;
        for (const Paper& paper : kPapers) {
            QPrinter printer(QPrinter::HighResolution);
            setUp(printer, paper, dir.filePath(QString::fromLatin1(paper.name) + ".pdf"));
            QFont font(QStringLiteral("Times New Roman"));
            font.setPointSize(15); // the list's font on a large screen
            font.setBold(true);
            std::vector<PrintedPage> composed;
            const auto error = paintPrintedPages(
                printer, font,
                [&](const PrintMetrics& m) {
                    // The composer gets the line height, factors and measuring function from the
                    // printer's metrics, so its layout matches the font actually painted.
                    composed =
                        printedListPages(u"TRENURILE CARE SOSESC SI PLEACA DIN GARA : Brașov",
                                         items, m.lineHeight, m.factors, m.measure);
                    return composed;
                },
                false);
            QVERIFY(!error);
            QVERIFY(composed.size() > 3);
            checkOnPage(composed, printer, font,
                        PrinterFactors::forPage(printer.width(), printer.height()), paper.name);
        }
    }

    // The output path points into folders that do not exist under the temporary directory, so the
    // PDF cannot be opened. The error must open with the fixed message and name the path, and the
    // composer must never run, which shows that pages are composed only after the job has started.
    void aJobThatCannotStartSaysWhy() {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        setUp(printer, kPapers[0], dir.filePath(QStringLiteral("missing/folder/out.pdf")));
        bool composed = false;
        const auto error = paintPrintedPages(
            printer, connectionsPrintFont(),
            [&](const PrintMetrics&) {
                composed = true;
                return std::vector<PrintedPage>{};
            },
            true);
        QVERIFY(error.has_value());
        QVERIFY(error->startsWith(QStringLiteral("The print job could not start.")));
        QVERIFY(error->contains(QStringLiteral("missing/folder/out.pdf")));
        QVERIFY(!composed);
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
