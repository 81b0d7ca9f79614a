#include "gui/app/command_line.h"

#include "core/data/calendar.h"

#include <cstring>

namespace kalvinor {

namespace {

std::optional<QSize> marime(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    bool ok1 = false, ok2 = false;
    const int w = QString::fromStdString(text.substr(0, x)).toInt(&ok1);
    const int h = QString::fromStdString(text.substr(x + 1)).toInt(&ok2);
    if (!ok1 || !ok2 || w < 100 || h < 100 || w > 10000 || h > 10000) return std::nullopt;
    return QSize(w, h);
}

std::optional<QPoint> punct(const std::string& text) {
    const auto v = text.find(',');
    if (v == std::string::npos) return std::nullopt;
    bool ok1 = false, ok2 = false;
    const int x = QString::fromStdString(text.substr(0, v)).toInt(&ok1);
    const int y = QString::fromStdString(text.substr(v + 1)).toInt(&ok2);
    if (!ok1 || !ok2) return std::nullopt;
    return QPoint(x, y);
}

} // namespace

std::optional<OptiuniProgram>
parseazaLiniaDeComanda(int argc, char** argv, std::vector<char*>& rest, std::string& eroare) {
    OptiuniProgram o;
    rest.clear();
    if (argc > 0) rest.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--trains") {
            o.trenuri = true;
            continue;
        }
        if (arg == "--password-dialog") {
            o.passwordDialog = true;
            continue;
        }
        if (arg == "--capture-main") {
            o.captureMainWindow = true;
            continue;
        }
        const bool cunoscuta =
            arg == "--data" || arg == "--today" || arg == "--geometry" || arg == "--lang" ||
            arg == "--zoom" || arg == "--focus" || arg == "--screenshot" || arg == "--from" ||
            arg == "--to" || arg == "--via" || arg == "--date" || arg == "--page" ||
            arg == "--select" || arg == "--train" || arg == "--editor" || arg == "--config";
        if (!cunoscuta) {
            rest.push_back(argv[i]);
            continue;
        }
        if (i + 1 >= argc) {
            eroare = arg + " needs a value";
            return std::nullopt;
        }
        const std::string val = argv[++i];
        if (arg == "--data") {
            o.dataDir = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--config") {
            o.config = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--today") {
            o.today = parseIsoDate(val);
            if (!o.today) {
                eroare = "--today wants a date as YYYY-MM-DD, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--geometry") {
            o.geometrie = marime(val);
            if (!o.geometrie) {
                eroare = "--geometry wants WIDTHxHEIGHT (100..10000 each), not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--lang") {
            if (val != "ro" && val != "en") {
                eroare = "--lang is ro or en, not \"" + val + "\"";
                return std::nullopt;
            }
            o.engleza = val == "en";
        } else if (arg == "--zoom") {
            bool ok = false;
            o.zoom = QString::fromStdString(val).toInt(&ok);
            if (!ok || o.zoom < 1 || o.zoom > 300) {
                eroare = "--zoom wants a whole number 1..300, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--focus") {
            o.focus = punct(val);
            if (!o.focus) {
                eroare = "--focus wants X,Y in window pixels, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            o.captura = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--from") {
            o.deLa = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--to") {
            o.panaLa = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--via") {
            o.prin = QString::fromLocal8Bit(val.c_str());
        } else if (arg == "--date") {
            o.dataCalatoriei = parseIsoDate(val);
            if (!o.dataCalatoriei) {
                eroare = "--date wants a date as YYYY-MM-DD, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--select") {
            bool ok = false;
            o.selectie = QString::fromStdString(val).toInt(&ok);
            if (!ok || *o.selectie < 1) {
                eroare = "--select wants a connection number from 1, not \"" + val + "\"";
                return std::nullopt;
            }
        } else if (arg == "--train") {
            o.tren = QString::fromLocal8Bit(val.c_str());
            o.trenuri = true;
        } else if (arg == "--editor") {
            if (val != "trains" && val != "fares" && val != "vias") {
                eroare = "--editor is trains, fares or vias, not \"" + val + "\"";
                return std::nullopt;
            }
            o.editor = QString::fromStdString(val);
        } else if (arg == "--page") {
            bool ok = false;
            o.pagina = QString::fromStdString(val).toInt(&ok);
            if (!ok || o.pagina < 1) {
                eroare = "--page wants a whole number from 1, not \"" + val + "\"";
                return std::nullopt;
            }
        }
    }
    if (o.editor) o.trenuri = false; // --train names the train to edit
    if (o.deLa.has_value() != o.panaLa.has_value()) {
        eroare = "--from and --to go together";
        return std::nullopt;
    }
    return o;
}

} // namespace kalvinor
