#pragma once

namespace mossbay {

class Catalog;

void define_effects(Catalog& catalog);

}  // namespace mossbay
