// Saving and loading the simulated document as JSON (the schema is described in host/README.md).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "host/document/Document.h"

namespace dh {

constexpr const char* kDocumentFormat = "dirohost-document";
constexpr int kDocumentFormatVersion = 1;

class DocumentFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string DocumentToJson(const Document& document);
// Throws DocumentFormatError naming what is wrong (host/document/DocumentReader.cpp).
std::unique_ptr<Document> DocumentFromJson(const std::string& text);
std::unique_ptr<Document> DocumentFromJson(const char* text, size_t size);

void SaveDocument(const Document& document, const std::string& path);
std::unique_ptr<Document> LoadDocument(const std::string& path);

}  // namespace dh
