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
// place that breaks it as xmllint says.
std::string SchemaErrors(const std::string& strPath);
// What xsltproc --nonet writes of the style sheet applied to the file; empty when it fails.
std::string Xsltproc(const std::string& strSheet, const std::string& strPath);
} // namespace TestSupport
