// .xlsx workbooks: a zip archive (minizip) of XML parts (expat).

#include "core/maintenance/spreadsheet/worksheet.h"

#include <expat.h>
#include <minizip/unzip.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

namespace kalvinor {

namespace {

// No part of a worksheet the rebuild reads comes near this; a larger one is a
// damaged or hostile archive.
constexpr std::uint64_t kMaxPartSize = 256u * 1024 * 1024;

// Deleter for unique_ptr, so the archive is closed on every return of readXlsxWorkbook.
struct ZipCloser {
    void operator()(void* z) const { unzClose(z); }
};

// Finds the part by case-sensitive name (the third argument 1) and refuses it if the archive
// declares it larger than kMaxPartSize. It then reads 64 KiB chunks until unzReadCurrentFile
// returns 0. The running total is checked as well, because the data actually inflated can exceed
// the declared size. Each failure sets `error` with the part's name, and a missing part is
// reported apart from an unreadable or damaged one.
std::optional<std::string> readPart(unzFile zip, const std::string& name, std::string& error) {
    if (unzLocateFile(zip, name.c_str(), 1) != UNZ_OK) {
        error = "part " + name + " missing";
        return std::nullopt;
    }
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > kMaxPartSize || unzOpenCurrentFile(zip) != UNZ_OK) {
        error = "part " + name + " unreadable";
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    for (;;) {
        const int n = unzReadCurrentFile(zip, buf, sizeof buf);
        // A negative n is a read error; the size test stops a part whose data outgrows the limit
        // while it is being inflated.
        if (n < 0 || out.size() + static_cast<std::size_t>(n) > kMaxPartSize) {
            unzCloseCurrentFile(zip);
            error = "part " + name + " damaged";
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    // The checksum is verified on close, after the whole part is read, so a damaged part is
    // refused even when every read succeeded.
    if (unzCloseCurrentFile(zip) != UNZ_OK) {
        error = "part " + name + " damaged (checksum)";
        return std::nullopt;
    }
    return out;
}

// Strips any namespace prefix up to the last colon, so "x:sheet" and "sheet" compare equal.
std::string_view localName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(name);
}

// Expat passes attributes as a null-terminated array of name and value pairs; matching by local
// name finds "r:id" when asked for "id".
const char* attribute(const char** attrs, std::string_view local) {
    for (int i = 0; attrs[i]; i += 2)
        if (localName(attrs[i]) == local) return attrs[i + 1];
    return nullptr;
}

// A small SAX driver: start and end callbacks with the element's local name,
// character data collected for the element being read.
struct XmlReader {
    std::function<void(std::string_view, const char**)> onStart;
    std::function<void(std::string_view, const std::string& text)> onEnd;
    // Cleared at every start tag, so at a leaf element's end, such as </v>, it holds exactly that
    // element's text.
    std::string text;

    bool parse(const std::string& xml) {
        // The whole document is parsed in one call marked final, and the parser is freed whether
        // or not parsing succeeded.
        XML_Parser p = XML_ParserCreate("UTF-8");
        XML_SetUserData(p, this);
        XML_SetElementHandler(
            p,
            [](void* self, const char* name, const char** attrs) {
                auto* r = static_cast<XmlReader*>(self);
                r->text.clear();
                if (r->onStart) r->onStart(localName(name), attrs);
            },
            [](void* self, const char* name) {
                auto* r = static_cast<XmlReader*>(self);
                if (r->onEnd) r->onEnd(localName(name), r->text);
            });
        XML_SetCharacterDataHandler(p, [](void* self, const char* s, int len) {
            static_cast<XmlReader*>(self)->text.append(s, static_cast<std::size_t>(len));
        });
        // XML_Parse takes an int length; parts are capped at 256 MiB, which fits.
        const bool ok =
            XML_Parse(p, xml.data(), static_cast<int>(xml.size()), 1) != XML_STATUS_ERROR;
        XML_ParserFree(p);
        return ok;
    }
};

// "B12" → row 12, column 2.
bool cellReference(const char* ref, int& row, int& column) {
    // Letters form a base-26 column with no zero digit: "AB" gives 1 × 26 + 2 = 28. Columns past
    // 16384, rows outside 1..1048576, lowercase letters, a missing row number and trailing
    // characters are all refused.
    int c = 0;
    const char* s = ref;
    while (*s >= 'A' && *s <= 'Z') {
        c = c * 26 + (*s - 'A' + 1);
        if (c > 16384) return false;
        ++s;
    }
    int r = 0;
    const auto res = std::from_chars(s, s + std::strlen(s), r);
    // The reference is null-terminated, so *res.ptr is '\0' only when the digits reach the end;
    // "B12" passes with column 2 and row 12.
    if (c == 0 || res.ec != std::errc() || *res.ptr != '\0' || r < 1 || r > 1048576) return false;
    row = r;
    column = c;
    return true;
}

} // namespace

std::optional<Worksheet> readXlsxWorkbook(const std::filesystem::path& path, std::string& error) {
    const std::string file = path.filename().string();
    std::unique_ptr<void, ZipCloser> zip(unzOpen64(path.c_str()));
    if (!zip) {
        error = file + ": not a readable .xlsx workbook (not a zip archive)";
        return std::nullopt;
    }
    std::string why;
    const auto fail = [&](const std::string& reason) {
        error = file + ": not a readable .xlsx workbook (" + reason + ")";
        return std::nullopt;
    };

    // The active worksheet's part name, through workbook.xml and its relationships.
    const auto workbook = readPart(zip.get(), "xl/workbook.xml", why);
    if (!workbook) return fail(why);
    std::vector<std::pair<std::string, std::string>> sheets; // name, relationship id
    int activeTab = 0;
    XmlReader wb;
    wb.onStart = [&](std::string_view name, const char** attrs) {
        if (name == "sheet") {
            const char* n = attribute(attrs, "name");
            // Matched by local name, so the relationship's "r:id" attribute is found here.
            const char* id = attribute(attrs, "id");
            sheets.emplace_back(n ? n : "", id ? id : "");
        } else if (name == "workbookView") {
            if (const char* a = attribute(attrs, "activeTab")) activeTab = std::atoi(a);
        }
    };
    if (!wb.parse(*workbook)) return fail("xl/workbook.xml is not well-formed");
    if (sheets.empty()) return fail("no worksheet");
    // An activeTab outside the sheet list falls back to the first sheet; atoi gives 0 for a value
    // that is not a number.
    if (activeTab < 0 || static_cast<std::size_t>(activeTab) >= sheets.size()) activeTab = 0;
    const auto& [sheetName, relId] = sheets[static_cast<std::size_t>(activeTab)];

    const auto rels = readPart(zip.get(), "xl/_rels/workbook.xml.rels", why);
    if (!rels) return fail(why);
    std::string target;
    XmlReader rr;
    // When several Relationship elements share the wanted Id, the last one's Target is kept.
    rr.onStart = [&, &wanted = relId](std::string_view name, const char** attrs) {
        const char* id = attribute(attrs, "Id");
        const char* t = attribute(attrs, "Target");
        if (name == "Relationship" && id && t && wanted == id) target = t;
    };
    if (!rr.parse(*rels)) return fail("xl/_rels/workbook.xml.rels is not well-formed");
    if (target.empty()) return fail("the worksheet's part is not named");
    // A target with a leading slash is taken from the archive root, any other as relative to xl/:
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
    const std::string part = target.front() == '/' ? target.substr(1) : "xl/" + target;

    // Shared strings: the texts of <si>, the runs joined, phonetic hints left out.
    std::vector<std::string> shared;
    // A workbook may lack shared strings; every "s" cell's index is then out of range and the cell
    // stays empty.
    if (unzLocateFile(zip.get(), "xl/sharedStrings.xml", 1) == UNZ_OK) {
        const auto sst = readPart(zip.get(), "xl/sharedStrings.xml", why);
        if (!sst) return fail(why);
        std::string current;
        int phonetic = 0;
        XmlReader sr;
        sr.onStart = [&](std::string_view name, const char**) {
            if (name == "si") current.clear();
            // Counting rPh depth keeps the <t> texts of phonetic hints out of the string, however
            // deeply they nest.
            if (name == "rPh") ++phonetic;
        };
        sr.onEnd = [&](std::string_view name, const std::string& text) {
            // Each <t> run inside an <si> is appended, so rich text with several runs becomes one
            // string.
            if (name == "t" && phonetic == 0) current += text;
            if (name == "rPh") --phonetic;
            if (name == "si") shared.push_back(current);
        };
        if (!sr.parse(*sst)) return fail("xl/sharedStrings.xml is not well-formed");
    }

    const auto xml = readPart(zip.get(), part, why);
    if (!xml) return fail(why);
    Worksheet sheet;
    sheet.name = sheetName;
    // Shared by the callbacks below: the current cell's position, and nextColumn for a cell that
    // gives no reference.
    int row = 0, column = 0, nextColumn = 1;
    std::string type, inlineText;
    bool bad = false;
    XmlReader xr;
    xr.onStart = [&](std::string_view name, const char** attrs) {
        if (name == "row") {
            const char* r = attribute(attrs, "r");
            // A row without an r attribute takes the number after the previous row.
            row = r ? std::atoi(r) : row + 1;
            nextColumn = 1;
        } else if (name == "c") {
            const char* r = attribute(attrs, "r");
            int cr = row, cc = nextColumn;
            // A cell without r takes the next column in its row. A malformed reference only marks
            // the sheet bad, so parsing runs on and the failure is reported once it ends.
            if (r && !cellReference(r, cr, cc)) bad = true;
            row = cr;
            column = cc;
            nextColumn = cc + 1;
            const char* t = attribute(attrs, "t");
            type = t ? t : "n";
            inlineText.clear();
        }
    };
    xr.onEnd = [&](std::string_view name, const std::string& text) {
        // A row number outside 1..1048576, as atoi may give for a bad r attribute, stores nothing.
        if (row < 1 || row > 1048576) return;
        // Inline strings may hold several <t> runs; they are joined here and stored when </is>
        // closes.
        if (name == "t") {
            inlineText += text;
        } else if (name == "v") {
            if (type == "s") {
                // A non-numeric index parses as 0, and an index past the shared table stores
                // nothing.
                const auto i = static_cast<std::size_t>(std::strtoul(text.c_str(), nullptr, 10));
                if (i < shared.size()) sheet.set(row, column, SheetCell::ofText(shared[i]));
            } else if (type == "str" || type == "e") {
                sheet.set(row, column, SheetCell::ofText(text));
            } else if (type == "b") {
                // A boolean cell stores 1 for "1" and 0 for anything else.
                sheet.set(row, column, SheetCell::ofNumber(text == "1" ? 1 : 0));
            } else {
                char* end = nullptr;
                const double d = std::strtod(text.c_str(), &end);
                // The value becomes a number only when strtod consumes all of it; "12.5" is stored
                // as 12.5, while "12a" or an empty <v> is stored as text.
                if (end && *end == '\0' && !text.empty())
                    sheet.set(row, column, SheetCell::ofNumber(d));
                else
                    sheet.set(row, column, SheetCell::ofText(text));
            }
        } else if (name == "is") {
            // The joined inline runs are stored when </is> closes.
            sheet.set(row, column, SheetCell::ofText(inlineText));
        }
    };
    if (!xr.parse(*xml)) return fail(part + " is not well-formed");
    // Checked only after a successful parse, so malformed XML is reported before a bad reference.
    if (bad) return fail(part + " holds a cell reference out of range");
    return sheet;
}

} // namespace kalvinor
