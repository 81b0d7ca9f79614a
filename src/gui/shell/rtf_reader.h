#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

class QTextDocument;

namespace kalvinor {

// A small reader for the rich text of the help files: paragraphs and alignment, bold, italic,
// underline, the colour and font tables, font sizes, tabs, line breaks, \'xx bytes in code page
// 1250 and \u escapes. Destinations it does not show (styles, pictures, document info, fields'
// instructions) are skipped. Malformed or truncated text is read as far as it goes.

// Replaces the document's content with the RTF text `rtf`. Returns false, leaving the document
// as it was, when the bytes do not start with "{\rtf".
bool parseRtf(QTextDocument& doc, const QByteArray& rtf);

// Help files are small; a larger one is refused (laying out megabytes of text
// would hang the window).
inline constexpr std::size_t kMaxRtfFileSize = 1024 * 1024;

// The bytes of the help file at `path`: nothing, with `error` set, when it is no
// regular file, cannot be read or is larger than kMaxRtfFileSize.
std::optional<QByteArray> readRtfFile(const QString& path, QString& error);

// The same as parseRtf for the file at `path`; false when readRtfFile refuses it
// or it is not RTF.
bool loadRtf(QTextDocument& doc, const QString& path);

} // namespace kalvinor
