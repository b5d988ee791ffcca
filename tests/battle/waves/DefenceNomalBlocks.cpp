// Block layout of every Defence Nomal stage, in slot order.

#include "battle/waves/WaveCaseShapes.hpp"

#include <array>

namespace wavetest {

// Gives, for a Defence Nomal stage index, the list of blocks that its wave slots are made of. Each
// span names a block kind, its first slot and its number of slots. Within a stage the spans start
// at slot 0 and follow one another without gap or overlap, and none reaches past slot 63. The rows
// are plain expected data, so a change to a stage's wave table has to be matched here by hand.
const std::vector<BlockSpan>& defenceNomalBlocks(int stageIndex)
{
    using B = Block;
    // Built once, at the first call, and kept until the program ends, which is why a reference
    // into it can be returned. The size is fixed at 60 and the row position is the stage index,
    // while the numbers in comments are only a reading aid: a row inserted or removed in the
    // middle moves the later stages, and a missing row leaves an empty list at the end without a
    // compile error. To check a row, add first slot and count to get the next first slot; row 49
    // runs 0 + 16, 16 + 16, 32 + 15, 47 + 1, 48 + 1 and so fills 49 slots.
    static const std::array<std::vector<BlockSpan>, 60> blocks = {{
        /*  0 */ {{B::Random, 0, 16}},
        /*  1 */ {{B::Random, 0, 16}},
        /*  2 */ {{B::Curtain, 0, 16}, {B::Curtain, 16, 16}},
        /*  3 */ {{B::Centre, 0, 32}},
        /*  4 */ {{B::Triples, 0, 32}},
        /*  5 */ {{B::Random, 0, 15}, {B::Dropper, 15, 1}},
        /*  6 */ {{B::Side, 0, 16}, {B::Side, 16, 16}},
        /*  7 */ {{B::Pair, 0, 16}},
        /*  8 */ {{B::Pair, 0, 16}, {B::Curtain, 16, 16}},
        /*  9 */ {{B::Curtain, 0, 16}, {B::Curtain, 16, 16}, {B::Centre, 32, 16}},
        /* 10 */ {{B::Random, 0, 16}, {B::Late, 16, 16}},
        /* 11 */ {{B::Random, 0, 16}},
        /* 12 */ {{B::Curtain, 0, 16}, {B::Curtain, 16, 16}, {B::Edge, 32, 1}},
        /* 13 */ {{B::Centre, 0, 32}},
        /* 14 */ {{B::Triples, 0, 32}},
        /* 15 */ {{B::Random, 0, 15}, {B::Dropper, 15, 1}, {B::CentreDrop, 16, 1}},
        /* 16 */ {{B::Side, 0, 16}, {B::Side, 16, 16}},
        /* 17 */ {{B::Pair, 0, 16}},
        /* 18 */ {{B::Pair, 0, 16}, {B::Side, 16, 16}},
        /* 19 */ {{B::Triples, 0, 32}, {B::Centre, 32, 32}},
        /* 20 */ {{B::Random, 0, 16}, {B::Late, 16, 16}},
        /* 21 */ {{B::Random, 0, 16}, {B::Late, 16, 16}},
        /* 22 */ {{B::Curtain, 0, 16}, {B::Curtain, 16, 16}, {B::Edge, 32, 1}},
        /* 23 */ {{B::Centre, 0, 32}},
        /* 24 */ {{B::Triples, 0, 32}},
        /* 25 */ {{B::Random, 0, 15}, {B::Dropper, 15, 1}, {B::CentreDrop, 16, 1}},
        /* 26 */ {{B::Side, 0, 16}, {B::Side, 16, 16}},
        /* 27 */ {{B::Pair, 0, 32}},
        /* 28 */ {{B::Curtain, 0, 16}, {B::Curtain, 16, 16}, {B::Centre, 32, 32}},
        /* 29 */ {{B::Random, 0, 15}, {B::Dropper, 15, 1}, {B::CentreDrop, 16, 1}, {B::Pair, 17, 32}},
        /* 30 */ {{B::Random, 0, 16}, {B::Late, 16, 16}},
        /* 31 */ {{B::Random, 0, 16}, {B::Late, 16, 16}},
        /* 32 */ {{B::Curtain, 0, 16}, {B::Curtain, 16, 16}, {B::Edge, 32, 1}},
        /* 33 */ {{B::Centre, 0, 32}},
        /* 34 */ {{B::Triples, 0, 32}},
        /* 35 */ {{B::Random, 0, 15}, {B::Dropper, 15, 1}, {B::CentreDrop, 16, 1}},
        /* 36 */ {{B::Side, 0, 16}, {B::Side, 16, 16}},
        /* 37 */ {{B::Pair, 0, 32}},
        /* 38 */ {{B::Centre, 0, 32}, {B::Pair, 32, 32}},
        /* 39 */ {{B::Triples, 0, 32}, {B::Pair, 32, 32}},
        /* 40 */ {{B::Random, 0, 16}, {B::Late, 16, 16}},
        /* 41 */ {{B::Random, 0, 16}, {B::Late, 16, 16}},
        /* 42 */ {{B::Curtain, 0, 16}, {B::Curtain, 16, 16}, {B::Edge, 32, 1}},
        /* 43 */ {{B::Centre, 0, 48}},
        /* 44 */ {{B::Triples, 0, 32}},
        /* 45 */ {{B::Random, 0, 15}, {B::Dropper, 15, 1}, {B::CentreDrop, 16, 1}},
        /* 46 */ {{B::Side, 0, 16}, {B::Side, 16, 16}},
        /* 47 */ {{B::Pair, 0, 32}},
        /* 48 */ {{B::Centre, 0, 48}, {B::Curtain, 48, 16}},
        /* 49 */ {{B::Side, 0, 16}, {B::Side, 16, 16}, {B::Random, 32, 15}, {B::Dropper, 47, 1}, {B::CentreDrop, 48, 1}},
        /* 50 */ {{B::Random, 0, 16}, {B::Late, 16, 16}},
        /* 51 */ {{B::Random, 0, 16}, {B::Late, 16, 16}},
        /* 52 */ {{B::Curtain, 0, 16}, {B::Curtain, 16, 16}, {B::Edge, 32, 1}},
        /* 53 */ {{B::Centre, 0, 48}},
        /* 54 */ {{B::Triples, 0, 32}},
        /* 55 */ {{B::Random, 0, 15}, {B::Dropper, 15, 1}, {B::CentreDrop, 16, 1}},
        /* 56 */ {{B::Side, 0, 16}, {B::Side, 16, 16}},
        /* 57 */ {{B::Pair, 0, 32}},
        /* 58 */ {{B::Pair, 0, 32}, {B::Side, 32, 16}, {B::Side, 48, 16}},
        /* 59 */ {{B::Centre, 0, 48}, {B::Random, 48, 15}, {B::Dropper, 63, 1}},
    }};
    // The range check is done by at(): 60 or more throws std::out_of_range, and so does a negative
    // index, because the cast turns it into a huge unsigned number.
    return blocks.at(static_cast<std::size_t>(stageIndex));
}

} // namespace wavetest
