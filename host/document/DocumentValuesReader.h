// Reads the values of a document's JSON text (JsonValues) into a new document, refusing with the
// reason (DocumentFormatError) what the schema in host/README.md does not allow. The art of a
// layer's list may be read item by item while the text is still being parsed; everything else is
// read once it has ended (Finish).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/document/Document.h"
#include "host/document/JsonValues.h"

namespace dh {

// How deep art may be nested.
constexpr int kMaxArtDepth = 64;

class DocumentValuesReader {
public:
    using Value = JsonValues::Value;

    DocumentValuesReader();

    // Before the first art is read: what the text said before the layers (its format, the custom
    // colours the art may use).
    void BeforeFirstArt(const Value& root);
    // The layer of the n-th item of the layers, made (at the bottom) when first asked for.
    Layer* LayerOfItem(size_t n, const Value& item);
    // An art object and what it holds, read into the parent.
    void ReadArt(const Value& node, Art* parent, int depth);
    // Once the text has ended: everything but the art read already, in the order of the schema. What
    // was wrong with the art of a layer (refusal, empty when nothing) is said where that layer's art
    // is read. Gives the document.
    std::unique_ptr<Document> Finish(const Value& root, const std::string& refusal, size_t refusedLayer);

private:
    struct Unresolved {
        AIColor* color;
        std::string name;
    };

    void CheckFormat(const Value& root, bool version);
    void ReadCustomColors(const Value& root);
    void ReadColor(const Value& node, AIColor& color);
    void ReadStyle(const Value& node, AIPathStyle& s);
    void ReadSegments(const Value& list, Art& art);

    std::unique_ptr<Document> fDocument;
    std::vector<Layer*> fLayers;  // per item of the layers, once made
    std::vector<Unresolved> fUnresolved;  // custom colours named before the custom colours came
    bool fCustomColorsRead = false;
    std::string fCustomColorsError;  // why they were refused before the first art
    bool fBeforeFirstArtDone = false;
};

}  // namespace dh
