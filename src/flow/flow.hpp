#pragma once

namespace mossbay {

class Catalog;

void define_flow(Catalog& catalog);

}  // namespace mossbay
