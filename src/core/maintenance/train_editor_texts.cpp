/*
 * Builds the editor's Romanian warnings, questions and captions, each joining fixed text around
 * the name, cell or route text it reports.
 */
#include "core/maintenance/train_editor_texts.h"

namespace kalvinor::texts {

namespace {

std::string join(std::string_view a, std::string_view b, std::string_view c) {
    std::string s;
    // Reserving the total length lets the three appends fill the string without regrowing it.
    s.reserve(a.size() + b.size() + c.size());
    s.append(a).append(b).append(c);
    return s;
}

std::string_view kindOf(int column) {
    // Column 1 is the arrival column; any other column is reported as departure.
    return column == 1 ? "sosire" : "plecare";
}

} // namespace

std::string badOrigin(std::string_view routeLine) {
    return join("Cu originea din TRASEUL TRENULUI... ", routeLine, " e ceva gresit!");
}
std::string badVia(std::string_view routeRest) {
    return join("Cu via din TRASEUL TRENULUI... ", routeRest, " e ceva gresit !");
}
std::string badDestination(std::string_view routeRest) {
    return join("Cu destinatia din TRASEUL TRENULUI... ", routeRest, " e ceva gresit !");
}
std::string badStation(std::string_view cell) {
    return join("Gara - ", cell, " - din ORARUL DE PARCURS este incorecta !");
}
std::string badHours(int column, std::string_view cell) {
    return join("Cu ora de " + std::string(kindOf(column)) + " din ORARUL DE PARCURS ", cell,
                " e ceva gresit !");
}
std::string badMinutes(int column, std::string_view cell) {
    return join("Cu minutele de " + std::string(kindOf(column)) + " din ORARUL DE PARCURS ", cell,
                " e ceva gresit !");
}
std::string badPeriod(int period) {
    return "Datele din PERIOADA DE CIRCULATIE " + std::to_string(period) +
           " sunt gresite (trebuie inversate) !";
}
std::string badMessage(std::string_view message) {
    return join("Mesajul ", message, " din MESAJE ASOCIATE... este gresit !");
}
std::string askNewTrain(std::string_view name) {
    return join("Doriti introducerea unui nou tren ", name, " in Baza de Date ?");
}
std::string askUpdateTrain(std::string_view name) {
    // The cut to 20 characters keeps "Trenul " and at most 13 characters of the name before the
    // question is added.
    std::string t = join("Trenul ", name, "");
    if (t.size() > 20) t.resize(20);
    return t + " exista deja in Baza de Date, doriti o reactualizare ?";
}
std::string newTrainCaption(std::string_view name) {
    return join("INTRODUCERE TREN NOU - ", name, " - IN BAZA DE DATE");
}
std::string updateCaption(std::string_view name) {
    std::string t = join(kUpdateCaptionPrefix, name, "");
    // The caption, prefix included, is cut to kUpdateCaptionLength characters.
    if (t.size() > kUpdateCaptionLength) t.resize(kUpdateCaptionLength);
    return t;
}
std::string unknownTrain(std::string_view name) {
    return join("Trenul ", name, " nu exista in Baza de Date !");
}
std::string askDeleteTrain(std::string_view name) {
    // The "\n\r" pair splits the question into two lines in the message box.
    return join(" Doriti cu adevarat anularea trenului ", name,
                " din Baza de Date ? \n\r La Salvare Baza de Date toate datele despre acest tren "
                "se pierd !");
}
std::string askDeleteMessage(std::string_view message) {
    return join("Doriti stergerea mesajului  '", message,
                "'  din setul de mesaje asociat trenului ?");
}
std::string saveFailed(std::string_view reason) {
    // The reason is quoted inside a sentence stating that the files were left unchanged.
    return join("Baza de date NU a fost salvata, fisierele au ramas neschimbate: ", reason, " !");
}

} // namespace kalvinor::texts
