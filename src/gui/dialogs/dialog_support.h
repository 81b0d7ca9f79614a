#pragma once
// Small conversions the two dialogs share: core strings and colours to Qt,
// TDate to QDate, minutes to QTime.

#include "core/data/train_record.h"
#include "core/dialogs/dialog_texts.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QString>
#include <QTime>

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvinor {

inline QString qText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::u16string u16Text(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
inline QColor qColour(RgbColour c) {
    return QColor(c.r, c.g, c.b);
}
inline QFont qButtonFont(ButtonFont f) {
    QFont font(qText(f.family));
    font.setPointSize(f.size > 0 ? f.size : 1);
    return font;
}

// TDate counts days from 30 December 1899.
QDate qDateFromTDate(TDate date);
TDate tDateFromQDate(QDate date);
QTime qTimeFromMinutes(std::int32_t minute);
// Hours × 60 + minutes; the seconds are dropped.
std::int32_t minutesFromQTime(QTime time);

} // namespace kalvinor
