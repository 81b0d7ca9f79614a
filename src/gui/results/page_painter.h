#pragma once
// The left panel of the connections window drawn onto any QPainter (the
// window, an offscreen image): its frame (DrawStanga), one page of the list
// (Afis_pag) and the banners (Careu). The page itself, with its click zones,
// is composed in the core; this file only scales design units to pixels.

#include "core/app/startup.h"
#include "core/data/screen.h"
#include "core/results/connections_page.h"
#include "core/results/planner_session.h"

#include <QFont>

class QPainter;

namespace kalvinor {

// A page font at this screen's scale.
QFont pageFont(const Screen& screen, const PageFont& font);

// What a page needs besides the table: the screen, the language, the travel
// date and its validity, the ends of the search, the measure of train names.
PageContext pageContext(const LoadedData& data, const PlannerSession& query, bool Engleza);

// Mode 1: the header pieces; modes 2 and 3: the message and footer bands.
void Careu(QPainter& p, const Screen& screen, const PageBand& band);

// Draws a composed page (the items in order) at this screen's scale.
void drawPage(QPainter& p, const Screen& screen, const ListPage& page);

// Composes page `Page`, draws it and returns it with its click zones.
ListPage Afis_pag(QPainter& p, const Screen& screen, const PageContext& context,
                  const ConnectionTable& table, int Page);

// The frame of the left panel around (5,5)-(510,739), with the bottom
// compartment of the page buttons (y 685..718) when BaraStanga, and the cream
// interior; no page.
void drawLeftFrame(QPainter& p, const Screen& screen, bool BaraStanga);

// The interior the list is drawn in: (17,17)-(497,672) above the button bar,
// (17,17)-(497,725) without it; in pixels.
QRect leftInterior(const Screen& screen, bool BaraStanga);

// The frame of the left panel, then the page.
ListPage DrawStanga(QPainter& p, const Screen& screen, bool BaraStanga, const PageContext& context,
                    const ConnectionTable& table, int Page);

} // namespace kalvinor
