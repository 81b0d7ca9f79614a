/*
 * Tests the RTF reader's three entry points: parseRtf fills a QTextDocument from bytes,
 * readRtfFile reads a file after checking its kind and size and reports an error string, and
 * loadRtf goes from a path to a document. Table-driven cases parse each row and compare the
 * document's block text, built by blocksText, with the expected string. Other cases check
 * character and paragraph formats on one styled sample. Refusal cases check that a refused input
 * leaves the document as it was. Robustness tests feed truncated, damaged and pathological input
 * and require only that parsing returns true; the last test loads the bundled help files and
 * checks their text, title format and layout width.
 */
#include "gui/shell/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <sys/stat.h>

using kalvinor::kMaxRtfFileSize;
using kalvinor::loadRtf;
using kalvinor::parseRtf;
using kalvinor::readRtfFile;

namespace {

// The text block by block, joined by '\n'; a \line stays U+2028 inside its block.
QString blocksText(const QTextDocument& doc) {
    // Walking the blocks, rather than calling toPlainText, keeps U+2028 and U+00A0 as they are,
    // because toPlainText turns line separators into '\n' and non-breaking spaces into plain
    // spaces.
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    // A final \par leaves an empty last block, so "Ajutor\par Gară\par" yields "Ajutor\nGară\n"
    // with a trailing newline.
    return blocks.join(u'\n');
}

// The format of the last character of the first occurrence of `word`.
QTextCharFormat formatOf(QTextDocument& doc, const QString& word) {
    // The found cursor selects the word, and charFormat of a selection is the format before its
    // end, which is that of the word's last character; a missing word gives a default format, so
    // the comparisons fail instead of crashing.
    const QTextCursor found = doc.find(word, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) return {};
    return found.charFormat();
}

// The directory comes from a build-time macro, so the tests read the help files in the source
// tree.
QString helpFile(const char* name) {
    return QStringLiteral(KALVINOR_BUNDLED_DATA_DIR "/") + QLatin1String(name);
}

const QByteArray kStyledDocument =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0"
    "{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}{\\f1\\fswiss Arial;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
    "\\f0\\fs20 Plain {\\b Bold} {\\i\\ul UnderItalic\\ulnone NoUl} {\\cf2 Blue} "
    "{\\f1\\fs36 Big} {\\b\\cf1 Red\\plain Reset} \\cf99 Far\\par\n"
    "\\qc Centre\\par\\pard Left\\par\\qr Right\\par}";

} // namespace

class RtfReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void text_data();
    void text();
    void characterFormats();
    void paragraphAlignment();
    void refusesWhatIsNotRtf();
    void refusesFifosAndOversizedFiles();
    void malformedInput_data();
    void malformedInput();
    void everyPrefixParses();
    void mutatedFilesParse();
    void shippedHelpFiles_data();
    void shippedHelpFiles();
};

void RtfReaderTest::text_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("{\\rtf1 Hello world}") << "Hello world";
    QTest::newRow("leading blanks") << QByteArray("\r\n {\\rtf1 x}") << "x";
    QTest::newRow("par and line") << QByteArray("{\\rtf1 a\\par b\\line c}")
                                  << QString("a\nb") + QChar(0x2028) + "c";
    QTest::newRow("backslash newline is par") << QByteArray("{\\rtf1 a\\\nb}") << "a\nb";
    QTest::newRow("line breaks in the source are ignored") << QByteArray("{\\rtf1 a\r\nb}") << "ab";
    QTest::newRow("tab") << QByteArray("{\\rtf1 a\\tab b}") << "a\tb";
    QTest::newRow("escaped symbols") << QByteArray("{\\rtf1 \\\\ \\{ \\}}") << "\\ { }";
    QTest::newRow("control word delimiter")
        << QByteArray("{\\rtf1 \\b bold\\b0  two}") << "bold two";
    // These ten hex escapes must come out as the ten cp1250 letters given, in the same order.
    QTest::newRow("cp1250 Romanian letters")
        << QByteArray("{\\rtf1 \\'aa\\'ba\\'de\\'fe\\'e3\\'e2\\'ee\\'c3\\'c2\\'ce}")
        << QString::fromUtf8("ŞşŢţăâîĂÂÎ");
    QTest::newRow("cp1250 raw bytes")
        << QByteArray("{\\rtf1 \xba\xfe\x80}") << QString::fromUtf8("şţ€");
    QTest::newRow("cp1250 undefined byte")
        << QByteArray("{\\rtf1 \\'81}") << QString(QChar(0xFFFD));
    QTest::newRow("unicode with one fallback")
        << QByteArray("{\\rtf1\\uc1 \\u537?\\u539?\\u536\\'aa\\u538?}")
        << QString::fromUtf8("șțȘȚ");
    QTest::newRow("unicode negative")
        << QByteArray("{\\rtf1 \\u-1279?x}") << QString::fromUtf8("ﬁx");
    QTest::newRow("unicode uc2") << QByteArray("{\\rtf1\\uc2 \\u259\\'e3\\'e3x}")
                                 << QString::fromUtf8("ăx");
    QTest::newRow("unicode uc0") << QByteArray("{\\rtf1\\uc0 \\u259 x}") << QString::fromUtf8("ăx");
    QTest::newRow("fallback may be a control word")
        << QByteArray("{\\rtf1 \\u8212\\emdash x}") << QString::fromUtf8("—x");
    QTest::newRow("fallback ends with the group")
        << QByteArray("{\\rtf1 {\\uc3\\u259}z}") << QString::fromUtf8("ăz");
    QTest::newRow("uc is scoped to its group")
        << QByteArray("{\\rtf1 {\\uc2 a}\\u259?b}") << QString::fromUtf8("aăb");
    // -10179 gives 0xD83D and -8574 gives 0xDE82; the two halves combine into U+1F682.
    QTest::newRow("surrogate pair")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8574?}") << QString::fromUtf8("🚂");
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1 \\bullet\\~\\endash\\_\\-\\ldblquote q\\rdblquote}")
        << QString::fromUtf8("•\u00a0–\u2011“q”");
    // Each of these groups is left out of the text: the font, colour and style tables, \info, \*
    // destinations (known or not), \pict data and \header.
    QTest::newRow("tables and destinations hidden")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                      "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}"
                      "{\\*\\generator G;}{\\pict\\pngblip 89504e47}{\\*\\unknown U}"
                      "{\\header H}Body}")
        << "Body";
    // Only the \fldrslt part of a field is shown; the \fldinst instruction is hidden.
    QTest::newRow("field shows its result")
        << QByteArray("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}") << "Link";
    QTest::newRow("unicode alternative")
        << QByteArray("{\\rtf1 {\\upr{a}{\\*\\ud{\\u259?}}}}") << QString::fromUtf8("ă");
    // The space ends \bin4, and the next four bytes "{{\}" are skipped as data, so their braces do
    // not open or close groups.
    QTest::newRow("binary data skipped") << QByteArray("{\\rtf1 a\\bin4 {{\\}b}") << "ab";
    QTest::newRow("word processor document")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1250\\deff0\\nouicompat\\deflang1048"
               "{\\fonttbl{\\f0\\fnil\\fcharset238 Times New Roman;}}\r\n"
               "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
               "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
               "\\pard\\sa200\\sl276\\slmult1\\qc\\cf1\\b\\f0\\fs28\\lang1048 Ajutor\\par\r\n"
               "\\pard\\sa200\\sl276\\slmult1\\cf0\\b0\\fs22 Gar\\'e3 \\u537?i\\par\r\n}\r\n")
        << QString::fromUtf8("Ajutor\nGară și\n");
    // Reading stops at the brace that closes the outer {\rtf1 group, so "b{c}" after it never
    // appears.
    QTest::newRow("text after the document is ignored") << QByteArray("{\\rtf1 a}b{c}") << "a";
}

void RtfReaderTest::text() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    QVERIFY(parseRtf(doc, rtf));
    QCOMPARE(blocksText(doc), expected);
}

// All these checks use the one parse of kStyledDocument, with each word found by formatOf.
void RtfReaderTest::characterFormats() {
    QTextDocument doc;
    QVERIFY(parseRtf(doc, kStyledDocument));

    const QTextCharFormat plain = formatOf(doc, "Plain");
    QCOMPARE(plain.fontWeight(), int(QFont::Normal));
    // The 10 pt comes from \fs20, and Times New Roman from \f0 looked up in the font table.
    QCOMPARE(plain.fontPointSize(), 10.0);
    QCOMPARE(plain.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    QCOMPARE(plain.foreground().color(), QColor(Qt::black));

    QCOMPARE(formatOf(doc, "Bold").fontWeight(), int(QFont::Bold));
    QVERIFY(formatOf(doc, "UnderItalic").fontItalic());
    QVERIFY(formatOf(doc, "UnderItalic").fontUnderline());
    QVERIFY(formatOf(doc, "NoUl").fontItalic());
    QVERIFY(!formatOf(doc, "NoUl").fontUnderline());
    QCOMPARE(formatOf(doc, "Blue").foreground().color(), QColor(0, 0, 255));

    const QTextCharFormat big = formatOf(doc, "Big");
    QCOMPARE(big.fontPointSize(), 18.0);
    QCOMPARE(big.fontFamilies().toStringList(), QStringList{"Arial"});

    QCOMPARE(formatOf(doc, "Red").foreground().color(), QColor(255, 0, 0));
    QCOMPARE(formatOf(doc, "Red").fontWeight(), int(QFont::Bold));
    const QTextCharFormat reset = formatOf(doc, "Reset");
    QCOMPARE(reset.fontWeight(), int(QFont::Normal));
    QCOMPARE(reset.foreground().color(), QColor(Qt::black));
    // \plain goes back to RTF defaults (12 pt, weight normal, black, the \deff0 font), not to the
    // 10 pt set outside the group.
    QCOMPARE(reset.fontPointSize(), 12.0);
    QCOMPARE(reset.fontFamilies().toStringList(), QStringList{"Times New Roman"});

    // Closing a group restores what was in force before it.
    QCOMPARE(formatOf(doc, "Far").fontPointSize(), 10.0);
    QCOMPARE(formatOf(doc, "Far").foreground().color(), QColor(Qt::black)); // \cf99: no entry
}

void RtfReaderTest::paragraphAlignment() {
    QTextDocument doc;
    QVERIFY(parseRtf(doc, kStyledDocument));
    // "Far" comes before any \q word, so it is left-aligned. \pard clears the \qc of "Centre", so
    // "Left" is left-aligned again.
    QCOMPARE(doc.find("Far").block().blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(doc.find("Centre").block().blockFormat().alignment(), Qt::AlignHCenter);
    QCOMPARE(doc.find("Left").block().blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(doc.find("Right").block().blockFormat().alignment(), Qt::AlignRight);

    // The same document is parsed again, so parseRtf must replace its earlier contents. An
    // alignment set before a group also applies to the text inside that group.
    QVERIFY(parseRtf(doc, "{\\rtf1 \\qc {\\b Title}}"));
    QCOMPARE(doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
}

void RtfReaderTest::refusesWhatIsNotRtf() {
    QTextDocument doc;
    // This text must still be there after every refusal below, so a refused input does not clear
    // the document.
    doc.setPlainText("kept");
    QVERIFY(!parseRtf(doc, ""));
    QVERIFY(!parseRtf(doc, "plain text"));
    // "{\rt" falls short of the five-byte "{\rtf" header, which is the shortest input that
    // malformedInput_data accepts.
    QVERIFY(!parseRtf(doc, "{\\rt"));
    QVERIFY(!loadRtf(doc, QStringLiteral("/nonexistent/Help1.rtf")));
    // The bundled data directory exists but is a directory, so it is refused like a missing path.
    QVERIFY(!loadRtf(doc, QStringLiteral(KALVINOR_BUNDLED_DATA_DIR)));
    QCOMPARE(doc.toPlainText(), QString("kept"));
}

// A help file is read only when it is a regular file of at most 1 MB: a FIFO
// would block the window forever, megabytes of text hang its layout.
void RtfReaderTest::refusesFifosAndOversizedFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("Help1.rtf"));
    // mkfifo is POSIX, so this test needs a POSIX system; opening the FIFO for reading would block
    // until a writer appears.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString error;
    QVERIFY(!readRtfFile(fifo, error));
    QCOMPARE(error, QStringLiteral("not a regular file"));

    const QString large = dir.filePath(QStringLiteral("Help2.rtf"));
    QFile f(large);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray word = "{\\rtf1 ";
    // The header plus padding makes a file of exactly kMaxRtfFileSize bytes. The file is never
    // closed with '}', which the parser tolerates.
    word.append(QByteArray(static_cast<qsizetype>(kMaxRtfFileSize) - word.size(), 'x'));
    f.write(word);
    // Flushing puts all bytes on disk, so readRtfFile sees the file at exactly the limit and
    // accepts it.
    f.flush();
    QVERIFY(readRtfFile(large, error)); // exactly 1 MB
    f.write("}");
    f.close();
    // One more byte, 1048577 in all, is refused, and the message gives both the size and the
    // limit.
    QVERIFY(!readRtfFile(large, error));
    QCOMPARE(error, QStringLiteral("file too large: 1048577 bytes, at most 1048576"));
    QTextDocument doc;
    QVERIFY(!loadRtf(doc, large));
}

// Every row here must still parse and return true; the expected column shows which text survives
// the damage.
void RtfReaderTest::malformedInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("only the header") << QByteArray("{\\rtf") << "";
    QTest::newRow("truncated inside a group")
        << QByteArray("{\\rtf1 {\\b Hello wor") << "Hello wor";
    QTest::newRow("truncated control word") << QByteArray("{\\rtf1 ab\\pa") << "ab";
    QTest::newRow("truncated hex escape") << QByteArray("{\\rtf1 ab\\'e") << "ab";
    // In \'zz neither byte is a hex digit, so both z stay as text. In \'fz the f is taken and
    // dropped, and the z stays as text.
    QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 a\\'zzb\\'fzc}") << "azzbzc";
    QTest::newRow("truncated after backslash") << QByteArray("{\\rtf1 ab\\") << "ab";
    QTest::newRow("truncated unicode") << QByteArray("{\\rtf1 ab\\u") << "ab";
    QTest::newRow("truncated colour table") << QByteArray("{\\rtf1{\\colortbl;\\red255\\gre") << "";
    QTest::newRow("truncated font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << "";
    QTest::newRow("extra closing braces") << QByteArray("{\\rtf1 a}}}}") << "a";
    QTest::newRow("huge numbers")
        << QByteArray("{\\rtf1\\fs99999999999999999999\\cf-99999999999999\\f77777777777777"
                      "\\li99999999999\\sb-9999999999 a\\u999999999999?b}")
        << QString("a") + QChar(0xFFFD) + "b";
    QTest::newRow("huge uc") << QByteArray("{\\rtf1\\uc999999999 \\u65 bcdefghijklmnopqrs}")
                             << "Ars";
    // A huge \bin swallows everything to the end, while a negative one skips nothing and leaves
    // "b" as text.
    QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin99999999999999 b}") << "a";
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << "ab";
    // The 100000-letter word is read as a single unknown control word and dropped, and the space
    // after it is its delimiter.
    QTest::newRow("very long control word")
        << (QByteArray("{\\rtf1 a\\") + QByteArray(100000, 'x') + " b}") << "ab";
    QTest::newRow("control characters") << QByteArray("{\\rtf1 a\x01\x1f\\u7?b}") << "ab";
    // The explicit length keeps the NUL byte and the bytes after it in the array.
    QTest::newRow("nul byte") << QByteArray("{\\rtf1 a\0b}", 11) << "ab";
    // 200000 nested groups must not exhaust the stack or lose track of the depth: x inside them
    // and y after them both appear.
    QTest::newRow("very deep nesting")
        << (QByteArray("{\\rtf1 ") + QByteArray(200000, '{') + "x" + QByteArray(200000, '}') + "y}")
        << "xy";
    QTest::newRow("deep nesting never closed")
        << (QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "\\b x") << "x";
}

void RtfReaderTest::malformedInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    QVERIFY(parseRtf(doc, rtf));
    QCOMPARE(blocksText(doc), expected);
}

// A file cut short anywhere must still read (a partly written or damaged help file).
void RtfReaderTest::everyPrefixParses() {
    QTextDocument doc;
    // Every prefix from the five-byte header up to the whole styled document is tried.
    for (qsizetype n = 5; n <= kStyledDocument.size(); ++n)
        QVERIFY(parseRtf(doc, kStyledDocument.left(n)));
    QFile file(helpFile("Help1.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray help = file.readAll();
    // For the longer help file, only every 37th prefix length is tried.
    for (qsizetype n = 5; n <= help.size(); n += 37)
        QVERIFY(parseRtf(doc, help.left(n)));
}

// Help1.rtf with bytes replaced by RTF's special characters at random (fixed seed): whatever
// the damage, the reader returns without reading or writing out of bounds.
void RtfReaderTest::mutatedFilesParse() {
    QFile file(helpFile("Help1.rtf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    // Braces, backslash, quote, digits and letters that start control words, a high cp1250 byte
    // and line breaks are the bytes most likely to change how the parser reads a file.
    const QByteArray alphabet = "{}\\'*;-0123456789abfuclpr \xba\r\n";
    // A fixed seed makes every run produce the same 300 damaged files, so a failure can be
    // reproduced.
    QRandomGenerator random(20251214);
    QTextDocument doc;
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = original;
        const int changes = 1 + random.bounded(40);
        for (int i = 0; i < changes; ++i) {
            // bounded(size - 5) yields 0 to size - 6, so positions run from 5 to the last byte,
            // and the "{\rtf" header stays intact and accepted.
            const int at = 5 + random.bounded(int(damaged.size()) - 5);
            damaged[at] = alphabet[random.bounded(int(alphabet.size()))];
        }
        QVERIFY(parseRtf(doc, damaged));
    }
}

void RtfReaderTest::shippedHelpFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("keywords");

    QTest::newRow("Help1") << "Help1.rtf" << QStringList{"Selectie", "Optiuni",    "Marirea hartii",
                                                         "dreapta",  "destinație", "F3",
                                                         "Esc",      "Generale"};
    QTest::newRow("Helpeng1") << "Helpeng1.rtf"
                              << QStringList{"Selection",   "Options", "Zoom In", "right",
                                             "destination", "F3",      "Esc",     "Commons"};
    QTest::newRow("Help2") << "Help2.rtf" << QStringList{"2025",  "2026",  "operatori",
                                                         "Regio", "tarif", "timetable"};
    QTest::newRow("Help3") << "Help3.rtf"
                           << QStringList{"PAGINA URMATOARE", "INTOARCERE", "TIPARIRE",
                                          "RENUNTARE",        "legătur",    "180"};
    QTest::newRow("Helpeng4") << "Helpeng4.rtf" << QStringList{"PAGE UP", "RETURN",     "PRINT",
                                                               "CANCEL",  "connection", "180"};
    QTest::newRow("Help4") << "Help4.rtf" << QStringList{"Plecari", "Sosiri", "TIPARIRE", "gară"};
    QTest::newRow("Help5") << "Help5.rtf"
                           << QStringList{"Regio", "Interregio", "Intercity", "SELECTIE NUME TREN",
                                          "TIPARIRE"};
    QTest::newRow("Helpeng41") << "Helpeng41.rtf"
                               << QStringList{"Departures", "Arrivals", "TYPE TRAIN",
                                              "SELECT THE NAME OF TRAIN", "PRINT"};
}

// Every help file we ship reads completely, carries its key words, has a bold coloured title
// and fits the width of the narrowest help panel (760 design units on an 800-pixel screen,
// less the scroll bar). With KALVINOR_HELP_RENDER_DIR set, each file is also rendered there
// as PNG at 760 x 600 for review.
void RtfReaderTest::shippedHelpFiles() {
    QFETCH(QString, name);
    QFETCH(QStringList, keywords);

    QTextDocument doc;
    QVERIFY(loadRtf(doc, QStringLiteral(KALVINOR_BUNDLED_DATA_DIR "/") + name));
    const QString text = doc.toPlainText();
    // More than 500 non-blank characters shows the reader went well past the header and tables.
    QVERIFY(text.trimmed().size() > 500);
    for (const QString& word : keywords)
        QVERIFY2(text.contains(word), qPrintable(name + ": missing \"" + word + "\""));
    // The absence of U+FFFD means every byte and \' escape in the file decoded in its code page.
    QVERIFY2(!text.contains(QChar(0xFFFD)), qPrintable(name));

    // The first fragment of the first block is the title, and it must be bold with a non-black
    // colour.
    const QTextCharFormat title = doc.begin().begin().fragment().charFormat();
    QCOMPARE(title.fontWeight(), int(QFont::Bold));
    QVERIFY(title.foreground().color() != QColor(Qt::black));

    doc.setTextWidth(550);
    // With a fixed text width, idealWidth grows past it only when something cannot wrap, such as a
    // long word or a wide table.
    QVERIFY2(doc.idealWidth() <= 550, qPrintable(name + " has a line wider than the panel"));

    const QString renderDir = qEnvironmentVariable("KALVINOR_HELP_RENDER_DIR");
    if (!renderDir.isEmpty()) {
        QImage image(760, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Laying the page out at 740 leaves a margin within the 760-pixel image.
        doc.setTextWidth(740);
        QPainter painter(&image);
        doc.drawContents(&painter, QRectF(0, 0, 760, 600));
        painter.end();
        QVERIFY(image.save(QDir(renderDir).filePath(name + ".png")));

        // doc.size() is taken after the 740-wide layout. int() truncates the fractional height,
        // and the extra pixel keeps the last line from being clipped.
        QImage whole(760, int(doc.size().height()) + 1, QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter wholePainter(&whole);
        doc.drawContents(&wholePainter);
        wholePainter.end();
        QVERIFY(whole.save(QDir(renderDir).filePath(name + ".full.png")));
    }
}

QTEST_MAIN(RtfReaderTest)
#include "rtf_reader_test.moc"
