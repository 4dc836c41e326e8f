#pragma once

namespace mossbay {

class Catalog;

void define_props(Catalog& catalog);

}  // namespace mossbay
