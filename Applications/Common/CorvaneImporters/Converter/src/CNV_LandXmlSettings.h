#pragma once

namespace CNV
{
// What the LandXML files we write say about themselves and where they point.
struct LandXmlSettingsS
{
    // The LandXML version the design is written in (1.2), whose namespace and schema the
    // writing half of LandXml names.
    static constexpr int LANDXML_MINOR = 2;
    static constexpr const char* XSI_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";
    // The maker group's extension block lives in a namespace of its own.
    static constexpr const char* EXTENSION_NAMESPACE = "http://pentrix.example/schema/PentrixLandXML-1.0";
    static constexpr const char* EXTENSION_SCHEMA = "http://pentrix.example/schema/PentrixLandXML-1.0.xsd";
    // What a namespace declaration is recognised by.
    static constexpr const wchar_t* LANDXML_DOMAIN = L"landxml.org";
    static constexpr const wchar_t* EXTENSION_HOST = L"pentrix.example";
    static constexpr const char* MANUFACTURER = "Pentrix";
    static constexpr const char* MANUFACTURER_URL = "http://pentrix.example";
};
} // namespace CNV
