#pragma once

namespace kalvinor {

// The Unicode character of one byte of Windows code page 1250 (Central European, the code
// page of Romanian Windows). Bytes below 0x80 are ASCII; the five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) give U+FFFD.
char16_t cp1250ToUnicode(unsigned char byte);

} // namespace kalvinor
