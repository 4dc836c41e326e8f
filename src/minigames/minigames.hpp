#pragma once

namespace mossbay {

class Catalog;

void define_minigames(Catalog& catalog);

}  // namespace mossbay
