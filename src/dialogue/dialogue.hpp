#pragma once

namespace mossbay {

class Catalog;

void define_dialogue(Catalog& catalog);

}  // namespace mossbay
