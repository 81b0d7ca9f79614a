#pragma once
// Print jobs: where they go (the printer the user picks in the printer dialog,
// or a PDF file for scripted runs and tests, without asking) and the painting
// of the pages composed in the core onto the printer, scaled by the printer
// factors of the printable page.

#include "core/results/printed_pages.h"

#include <QFont>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace kalvinor {

// How a print request ended.
struct PrintOutcome {
    enum class Kind {
        NotAsked, // nothing printed yet
        Printed,
        NothingChosen, // no valid connection number in the selection
        Cancelled,     // the printer dialog was cancelled
        Failed,        // the job could not be started or was aborted
    };
    Kind kind = Kind::NotAsked;
    QString error; // why it failed, for the message box
};

// Where the jobs go. By default the printer dialog asks for a printer.
class PrinterChoice {
  public:
    // Every job to this PDF file (A4 portrait, 1200 pixels per inch) without a
    // dialog; an empty name brings the dialog back.
    void setPdfFile(const QString& file) { pdfFile_ = file; }
    const QString& pdfFile() const { return pdfFile_; }

    // Sets up `printer` for the next job; false when the user cancels.
    bool choose(QPrinter& printer, QWidget* parent) const;

  private:
    QString pdfFile_;
};

// What the layout of a print-out may measure on the printer.
struct PrintMetrics {
    PrinterFactors factors;
    PrintMeasure measure; // pixel width of a text in the print-out's font
    int lineHeight = 0;   // line spacing of that font, in design y-units (rounded up)
};

using PrintComposer = std::function<std::vector<PrintedPage>(const PrintMetrics&)>;

// Starts a job on `printer`, composes the pages for its printable page and
// paints them in `font` (lines one printer pixel of 600 pixels per inch wide,
// at least one device pixel). The error text when the job fails.
std::optional<QString> paintPrintedPages(QPrinter& printer, const QFont& font,
                                         const PrintComposer& compose, bool Engleza);

// The connections' print-out font: "Times New Roman", 10 points, regular.
QFont connectionsPrintFont();

} // namespace kalvinor
