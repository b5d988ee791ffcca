#pragma once
// Expected shapes of the fixed wave cases, shared by the wave-table tests.

#include "battle/waves/WaveCatalogue.hpp"

#include <utility>
#include <vector>

namespace wavetest {

using waves::WaveFamily;
using Family = waves::WaveFamily;

struct CaseShape {
    WaveFamily family;
    int stage;
    int records;
    int shiftFirst; //!< records shiftFirst..shiftLast take entry i + 1, all others entry i (-1: none)
    int shiftLast;
    int fallMin; //!< hundredths of a second
    int fallMax;
    int periodMin;
    int periodMax;
    std::vector<int> xs; //!< every x used; empty = checked block by block instead
    int level;           //!< level of every record not listed below
    std::vector<std::pair<int, int>> otherLevels; //!< {record, level}
};

/// All 170 cases: Defence Nomal 0..59, Defence Emergency 0..49, Attack Normal 0..59.
const std::vector<CaseShape>& caseShapes();

/// The blocks a Defence Nomal stage is laid out in, in slot order.
enum class Block { Random, Late, Curtain, Edge, Centre, Pair, Side, Dropper, CentreDrop, Triples };

struct BlockSpan {
    Block block;
    int first;
    int count;
};

/// Blocks of Defence Nomal case stageIndex.
const std::vector<BlockSpan>& defenceNomalBlocks(int stageIndex);

} // namespace wavetest
