#pragma once
// The places outside the segment files that store segment numbers: the trains'
// SegmenteTraseu (TREN1.DAT, TREN1S.DAT, TREN1N.DAT), the links' Segment
// (GARAA.DAT) and the station counts of NRSEG.DAT. When a segment is deleted the
// later segments move down by one, and every reference to them with them.

#include "core/data/byte_io.h"
#include "core/data/network.h"
#include "core/data/train_record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalvinor {

// The files' whole contents; a file the folder does not have stays empty.
struct SegmentReferenceFiles {
    std::vector<std::uint8_t> links;                     // GARAA.DAT
    std::vector<std::uint8_t> trains;                    // TREN1.DAT
    std::optional<std::vector<std::uint8_t>> trainCodes; // TREN1S.DAT
    std::optional<std::vector<std::uint8_t>> nextTrains; // TREN1N.DAT
    std::optional<std::vector<std::uint8_t>> nrseg;      // NRSEG.DAT
};

struct SegmentUses {
    int links = 0;  // links lying on the segment
    int trains = 0; // train records whose route crosses it (every train file counted)
    bool any() const { return links > 0 || trains > 0; }
};

// Who refers to segment n.
SegmentUses segmentUses(const SegmentReferenceFiles& files, int n);

// Segment n is gone: every reference to a later segment is one lower. Whole
// records only; a reference to n itself is not touched (refuse such deletes).
void renumberAfterRemoval(SegmentReferenceFiles& files, int n);
void renumberAfterRemoval(std::span<TTren> trains, int n);
void renumberAfterRemoval(std::vector<TMuchie>& edges, int n);

} // namespace kalvinor
