#pragma once
// Stations and links from a GTFS feed alone, for an import without the source
// folder's derived tables: every stop a train or coach calls at is a station
// (its name in Romanian orthography and without diacritics), every pair of
// consecutive stops a link as long as the straight line × 1.05 (the usual ratio of
// track to straight line), the neighbours being the pairs no trip passes with
// stops in between; the map outlines are the built-in ones.

#include "gen_dataset/dataset_model.h"
#include "gen_dataset/source_data.h"

#include <string>
#include <string_view>

namespace kalvinor::gen {

void deriveNetworkFromFeed(SourceData& data, GenReport& report);

// "Bucureşti" → "București": cedillas as Romanian writes them, with a comma below.
std::string withCommaBelow(std::string_view utf8);
// "Bucureşti" → "Bucuresti"; letters without an ASCII form become '?'.
std::string asciiLetters(std::string_view utf8);

} // namespace kalvinor::gen
