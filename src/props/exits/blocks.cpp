#include "props/families.hpp"
#include "props/props.hpp"

namespace mossbay {

/// Floors and walls. The backdrop pictures them; a room stretches each to its size.
void define_blocks(Catalog& catalog) {
    for (const Kind block : {Kind::ground_block, Kind::ground_block2, Kind::solid_block, Kind::end_stop}) {
        catalog.define(block, marker()).solid();
    }
}

}  // namespace mossbay
