#pragma once

namespace mossbay {

class Catalog;

void define_player(Catalog& catalog);

}  // namespace mossbay
