// A connection document of the tests: initialised, and its preface given back at the end.
#pragma once

#include "connection_document/connection_document.h"

namespace document_test {

struct Document {
  ConnectionDocument d{};
  Document() { Init_Connection_Document(&d); }
  ~Document() { Release_Connection_Document(&d); }
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
};

}  // namespace document_test
