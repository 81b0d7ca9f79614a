/*
 * Turns a UserDataReport into user-facing lines in either language. There is at most one line on
 * what happened to the folder, two lines when changed files were kept, and one for an error. A
 * report with none of these gives an empty list. userDataNeedsAttention decides separately whether
 * the lines deserve a box.
 */
#include "core/install/user_data_texts.h"

#include "core/data/calendar.h"

namespace kalvinor {

namespace {

// Comma-separated; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

} // namespace

std::vector<std::string> userDataMessages(const UserDataReport& r, bool en) {
    std::vector<std::string> m;
    const std::string folder = r.folder.string();
    // Only the first of these three applies: a kept-aside copy outranks a new folder, which
    // outranks a list of updated files.
    if (r.keptCopy)
        m.push_back(en ? "Your previous data folder is kept as " + r.keptCopy->string() + "; " +
                             folder + " now holds a fresh copy of the installed data."
                       : "Dosarul de date anterior a fost păstrat ca " + r.keptCopy->string() +
                             "; " + folder + " conține acum o copie nouă a datelor instalate.");
    else if (r.created)
        m.push_back(en ? "Copied the installed data into " + folder + "."
                       : "Datele instalate au fost copiate în " + folder + ".");
    else if (!r.updated.empty())
        m.push_back(en ? "Updated from the installed version: " + joined(r.updated) + "."
                       : "Actualizate din versiunea instalată: " + joined(r.updated) + ".");
    if (!r.kept.empty()) {
        m.push_back(
            en ? "Kept your changed files: " + joined(r.kept) +
                     ". The installed version of them changed too; it is in " +
                     r.installed.string() + "."
               : "Fișierele modificate de dumneavoastră au fost păstrate: " + joined(r.kept) +
                     ". Și versiunea lor instalată s-a schimbat; se află în " +
                     r.installed.string() + ".");
        // The second line points to the reset command, which sets the folder aside under a dated
        // name.
        m.push_back(en ? "To start again from the installed data, run: kalvinor-cli user-data "
                         "--reset (your folder is then kept as data.YYYY-MM-DD)."
                       : "Pentru a reporni de la datele instalate rulați: kalvinor-cli user-data "
                         "--reset (dosarul dumneavoastră este păstrat ca data.AAAA-LL-ZZ).");
    }
    // The folder named here is the one the report ends with, which failed() may have switched to
    // the installed folder.
    if (!r.error.empty())
        m.push_back(en ? "The data folder could not be set up: " + r.error + ". Running on " +
                             folder + "."
                       : "Dosarul de date nu a putut fi pregătit: " + r.error +
                             ". Programul "
                             "folosește " +
                             folder + ".");
    return m;
}

bool userDataNeedsAttention(const UserDataReport& r) {
    // Creating the folder or updating files is not enough on its own to need a box.
    return r.keptCopy.has_value() || !r.kept.empty() || !r.error.empty();
}

} // namespace kalvinor
