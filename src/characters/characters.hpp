#pragma once

namespace mossbay {

class Catalog;

void define_characters(Catalog& catalog);

}  // namespace mossbay
