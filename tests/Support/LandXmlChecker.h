#pragma once
#include <string>
#include <vector>

namespace TestSupport
{
// The rules of LandXML 1.2 that the files we write must keep; each problem found as text.
std::vector<std::string> CheckLandXml(const std::string& strPath);
// xmllint --noout on the file: empty when it is well formed, else what xmllint says.
std::string Xmllint(const std::string& strPath);
// xmllint against the published LandXML 1.2 schema: empty when the file is valid, else each
// place that breaks it as xmllint says; empty too where the schema is not beside the checkout.
std::string SchemaErrors(const std::string& strPath);
// The same for an alignment editor's design file, less the forms of the editor's own format
// that LandXML forbids: a vertex-name Feature's text, a CrossSect's reference height
// attributes and the empty Alignments of a new design.
std::string DesignSchemaErrors(const std::string& strPath);
// What xsltproc --nonet writes of the style sheet applied to the file; empty when it fails.
std::string Xsltproc(const std::string& strSheet, const std::string& strPath);
} // namespace TestSupport
