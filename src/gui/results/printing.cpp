/*
 * Sends print jobs either to a fixed PDF file or to a printer picked in the system print dialog,
 * then paints pages composed elsewhere. paintPrintedPages opens a painter on the printer and
 * builds PrintMetrics from the page size and font. It then asks the composer for the pages and
 * draws each text and line item through the printer factors, turning to a new page between pages.
 * A failure to begin, to turn a page or to finish becomes a message in the chosen language;
 * success returns no value.
 */
#include "gui/results/printing.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace kalvinor {

namespace {

QString qtext(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// started chooses between "could not start" and "aborted". The output file name wins over the
// printer name, and neither is added when both are empty.
QString failure(bool Engleza, bool started, const QPrinter& printer) {
    QString text = started ? (Engleza ? QStringLiteral("The print job was aborted.")
                                      : QStringLiteral("Tiparirea a fost intrerupta."))
                           : (Engleza ? QStringLiteral("The print job could not start.")
                                      : QStringLiteral("Tiparirea nu a putut incepe."));
    if (!printer.outputFileName().isEmpty())
        text += (Engleza ? QStringLiteral(" File: ") : QStringLiteral(" Fisier: ")) +
                printer.outputFileName();
    else if (!printer.printerName().isEmpty())
        text += (Engleza ? QStringLiteral(" Printer: ") : QStringLiteral(" Imprimanta: ")) +
                printer.printerName();
    return text;
}

} // namespace

bool PrinterChoice::choose(QPrinter& printer, QWidget* parent) const {
    // A set PDF file skips the dialog and fixes A4 portrait with 5 mm margins on every side.
    if (!pdfFile_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile_);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        return true;
    }
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QFont connectionsPrintFont() {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(10);
    font.setWeight(QFont::Normal);
    return font;
}

std::optional<QString> paintPrintedPages(QPrinter& printer, const QFont& font,
                                         const PrintComposer& compose, bool Engleza) {
    QPainter p;
    if (!p.begin(&printer)) return failure(Engleza, false, printer);
    // The painter's origin is the printable page's corner; its size in pixels gives the factors.
    PrintMetrics metrics;
    // The factors come from the printable page's size in device pixels.
    metrics.factors = PrinterFactors::forPage(printer.width(), printer.height());
    const QFontMetrics fm(font, &printer);
    metrics.measure = [&fm](std::u16string_view text) {
        return fm.horizontalAdvance(
            QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    };
    // The font's line spacing in printer pixels is divided by the y factor and rounded up. For
    // example, 50 pixels with factor 4.0 gives 12.5, so 13 design units; the 1e-6 floor avoids
    // dividing by zero.
    metrics.lineHeight =
        static_cast<int>(std::ceil(fm.lineSpacing() / std::max(metrics.factors.y, 1e-6)));
    const std::vector<PrintedPage> pages = compose(metrics);

    p.setFont(font);
    QPen pen(Qt::black);
    // One pixel at 600 per inch: a 1200 dpi printer gives a 2-pixel pen, and 300 dpi gives 0,
    // raised to 1.
    pen.setWidth(std::max(1, printer.resolution() / 600));
    pen.setCapStyle(Qt::FlatCap);
    const PrinterFactors& f = metrics.factors;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        // The first page is opened by begin, so newPage is called only before later pages. The
        // painter is ended before the failure is reported.
        if (k > 0 && !printer.newPage()) {
            p.end();
            return failure(Engleza, true, printer);
        }
        for (const PrintedItem& item : pages[k]) {
            std::visit(
                [&](const auto& i) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(i)>, PrintedText>) {
                        p.setPen(Qt::black);
                        // Item y marks the top of the line; adding the ascent puts the baseline
                        // below it, so the text hangs from that y.
                        p.drawText(QPoint(f.toX(i.x), f.toY(i.y) + fm.ascent()), qtext(i.text));
                    } else {
                        p.setPen(pen);
                        p.drawLine(f.toX(i.x1), f.toY(i.y1), f.toX(i.x2), f.toY(i.y2));
                    }
                },
                item);
        }
    }
    // A job can also fail while ending or leave the printer in an error or aborted state, so all
    // three are checked.
    const bool ended = p.end();
    if (!ended || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        return failure(Engleza, true, printer);
    return std::nullopt;
}

} // namespace kalvinor
