/*
 * Checks LandXML files in two ways: by rules coded here over a pugixml tree, and by running
 * xmllint on them; it also applies style sheets with xsltproc. CheckLandXml parses the file, tests
 * the root and lets CheckerC walk the rest, gathering problems as text instead of stopping at the
 * first bad element. The xmllint checks share RunXmllint, and DesignSchemaErrors hands a stripped
 * temporary copy to SchemaErrors.
 */
#include "LandXmlChecker.h"
#include <pugixml.hpp>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

namespace TestSupport
{
namespace
{
constexpr const char* LANDXML = "http://www.landxml.org/schema/LandXML-1.2";

using ListT = std::set<std::string>;

// pugixml does not resolve namespaces, so the declaration is looked up by hand from the node
// towards the root, and the nearest one wins. "a:Line" looks for "xmlns:a", "Line" for plain
// "xmlns"; an undeclared prefix gives an empty string.
std::string NamespaceOf(const pugi::xml_node& oNode)
{
    const std::string strName = oNode.name();
    const size_t nColon = strName.find(':');
    const std::string strAttribute = nColon == std::string::npos ? "xmlns" : "xmlns:" + strName.substr(0, nColon);
    for (pugi::xml_node o = oNode; o; o = o.parent())
    {
        if (pugi::xml_attribute oDeclaration = o.attribute(strAttribute.c_str()))
        {
            return oDeclaration.value();
        }
    }
    return "";
}

// The rules compare names without their prefix, so a file that writes "a:Line" is checked just
// like one that writes "Line".
std::string LocalName(const pugi::xml_node& oNode)
{
    const std::string strName = oNode.name();
    const size_t nColon = strName.find(':');
    return nColon == std::string::npos ? strName : strName.substr(nColon + 1);
}

// One instance serves one file: problems pile up in m_vecProblems, which the caller reads after
// Walk.
class CheckerC
{
public:
    std::vector<std::string> m_vecProblems;

    // The offset is the node's position in the parsed text and tells apart elements of the same
    // name.
    void Problem(const pugi::xml_node& oNode, const std::string& strText)
    {
        m_vecProblems.push_back(LocalName(oNode) + " (offset " + std::to_string(oNode.offset_debug()) + "): " + strText);
    }
    // Only presence is tested; an attribute with an empty value passes.
    void Require(const pugi::xml_node& oNode, std::initializer_list<const char*> lstNames)
    {
        for (const char* pszName : lstNames)
        {
            if (!oNode.attribute(pszName))
            {
                Problem(oNode, std::string("lacks the required attribute ") + pszName);
            }
        }
    }
    // Values must match exactly, case included. With bRequired false a missing attribute is
    // accepted, but one that is present must still be in the set.
    void OneOf(const pugi::xml_node& oNode, const char* pszName, const ListT& setValues, bool bRequired = true)
    {
        const pugi::xml_attribute oAttribute = oNode.attribute(pszName);
        if (!oAttribute)
        {
            if (bRequired)
            {
                Problem(oNode, std::string("lacks the required attribute ") + pszName);
            }
            return;
        }
        if (!setValues.count(oAttribute.value()))
        {
            Problem(oNode, std::string(pszName) + " \"" + oAttribute.value() + "\" is not allowed");
        }
    }

    // Metric and Imperial have value lists of their own, so linearUnit "foot" is a problem in
    // Metric and fine in Imperial. The angle units are common to both and may be left out.
    void CheckUnits(const pugi::xml_node& oUnits)
    {
        static const ListT setAngles = {"radians", "grads", "decimal degrees", "decimal dd.mm.ss"};
        for (pugi::xml_node oChild : oUnits.children())
        {
            if (oChild.type() != pugi::node_element)
            {
                continue;
            }
            const std::string strName = LocalName(oChild);
            if (strName == "Metric")
            {
                OneOf(oChild, "linearUnit", {"millimeter", "centimeter", "meter", "kilometer"});
                OneOf(oChild, "areaUnit", {"hectare", "squareMeter", "squareMillimeter", "squareCentimeter"});
                OneOf(oChild, "volumeUnit", {"cubicMeter", "liter", "hectareMeter"});
                OneOf(oChild, "temperatureUnit", {"celsius", "kelvin"});
                OneOf(oChild, "pressureUnit", {"HPA", "milliBars", "mmHG", "millimeterHG"});
            }
            else if (strName == "Imperial")
            {
                OneOf(oChild, "linearUnit", {"foot", "USSurveyFoot", "inch", "mile"});
                OneOf(oChild, "areaUnit", {"acre", "squareFoot", "squareInch", "squareMiles"});
                OneOf(oChild, "volumeUnit", {"US_gallon", "IMP_gallon", "cubicInch", "cubicFeet", "cubicYard", "acreFeet"});
                OneOf(oChild, "temperatureUnit", {"fahrenheit", "kelvin"});
                OneOf(oChild, "pressureUnit", {"inchHG", "inHG"});
            }
            else
            {
                Problem(oChild, "Units holds only Metric or Imperial");
                // The child itself has been reported, so its angle units are not looked at.
                continue;
            }
            OneOf(oChild, "angularUnit", setAngles, false);
            OneOf(oChild, "directionUnit", setAngles, false);
        }
    }

    // Looks at the node's own attributes, and for Units and CoordGeom at the children too. An
    // element name without a branch here passes unchecked, so a rule for another element needs its
    // own branch.
    void CheckElement(const pugi::xml_node& oNode)
    {
        static const ListT setSpirals = {"biquadratic", "bloss", "clothoid", "cosine", "cubic", "sinusoid",
                                         "revBiquadratic", "revBloss", "revCosine", "revSinusoid", "sineHalfWave",
                                         "biquadraticParabola", "cubicParabola", "japaneseCubic", "radioid",
                                         "weinerBogen"};
        const std::string strName = LocalName(oNode);
        if (strName == "Units")
        {
            CheckUnits(oNode);
        }
        else if (strName == "Alignment")
        {
            Require(oNode, {"name", "length", "staStart"});
        }
        else if (strName == "CoordGeom")
        {
            for (pugi::xml_node oChild : oNode.children())
            {
                static const ListT setAllowed = {"Line", "IrregularLine", "Curve", "Spiral", "Chain"};
                // The type test keeps comments and text between the elements from being reported.
                // The children's attributes are checked later, when Walk reaches them.
                if (oChild.type() == pugi::node_element && !setAllowed.count(LocalName(oChild)))
                {
                    Problem(oChild, "is not allowed in CoordGeom");
                }
            }
        }
        else if (strName == "Curve")
        {
            OneOf(oNode, "rot", {"cw", "ccw"});
        }
        else if (strName == "Spiral")
        {
            Require(oNode, {"length", "radiusStart", "radiusEnd"});
            OneOf(oNode, "rot", {"cw", "ccw"});
            OneOf(oNode, "spiType", setSpirals);
        }
        else if (strName == "ProfAlign" || strName == "Surface" || strName == "Application" || strName == "Project")
        {
            Require(oNode, {"name"});
        }
        else if (strName == "ParaCurve")
        {
            Require(oNode, {"length"});
        }
        else if (strName == "UnsymParaCurve")
        {
            Require(oNode, {"lengthIn", "lengthOut"});
        }
        else if (strName == "CircCurve")
        {
            Require(oNode, {"length", "radius"});
        }
        else if (strName == "StaEquation")
        {
            Require(oNode, {"staAhead", "staInternal"});
        }
        else if (strName == "CrossSect")
        {
            Require(oNode, {"sta"});
        }
        else if (strName == "Definition")
        {
            OneOf(oNode, "surfType", {"TIN", "grid"});
        }
    }

    // Goes depth first with its own stack instead of recursion. The last child is popped first, so
    // problems do not come in document order: with children A and B, everything under B is
    // reported before A.
    void Walk(const pugi::xml_node& oRoot)
    {
        std::vector<pugi::xml_node> vecStack{oRoot};
        while (!vecStack.empty())
        {
            const pugi::xml_node oNode = vecStack.back();
            vecStack.pop_back();
            if (NamespaceOf(oNode) != LANDXML)
            {
                // An element of another namespace is accepted as a direct child of the root and
                // reported anywhere deeper. In both cases its subtree is not visited.
                if (oNode.parent() != oRoot)
                {
                    Problem(oNode, "an element of another namespace stands outside the root");
                }
                continue; // another vocabulary: not ours to check
            }
            CheckElement(oNode);
            for (pugi::xml_node oChild : oNode.children())
            {
                if (oChild.type() == pugi::node_element)
                {
                    vecStack.push_back(oChild);
                }
            }
        }
    }
};

// xmllint's report on the file: empty when it exits 0.
std::string RunXmllint(const std::string& strArguments, const std::string& strPath)
{
    // strArguments is pasted straight before the quoted path, so it must be empty or end with a
    // space. popen reads standard output only, and xmllint reports on standard error, hence the
    // redirection.
    const std::string strCommand = "xmllint --noout " + strArguments + "'" + strPath + "' 2>&1";
    std::FILE* pPipe = ::popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
    {
        return "xmllint cannot be run";
    }
    std::string strOutput;
    std::array<char, 512> aBuffer{};
    while (std::fgets(aBuffer.data(), static_cast<int>(aBuffer.size()), pPipe) != nullptr)
    {
        strOutput += aBuffer.data();
    }
    const int nStatus = ::pclose(pPipe);
    // A failed run without any text must still give a non-empty result, because callers take empty
    // for success.
    return nStatus == 0 ? std::string() : (strOutput.empty() ? "xmllint failed" : strOutput);
}

// A pugi::xml_node is a handle, so passing it by value still edits the document itself. Only nodes
// below oNode are tested and changed, not oNode.
void StripEditorForms(pugi::xml_node oNode)
{
    for (pugi::xml_node oChild = oNode.first_child(); oChild;)
    {
        // Taken before any change, because remove_child destroys oChild and its sibling could not
        // be asked for afterwards.
        const pugi::xml_node oNext = oChild.next_sibling();
        const std::string strName = LocalName(oChild);
        if (strName == "CrossSect")
        {
            oChild.remove_attribute("alidorRefHeight");
            oChild.remove_attribute("alidorRefHeightUse");
        }
        else if (strName == "Feature" && std::strcmp(oChild.attribute("code").value(), "CV Vertex Name") == 0)
        {
            // The Feature and its attributes stay, only its content goes. A missing code attribute
            // reads as an empty string, so strcmp gets no null pointer.
            oChild.remove_children();
        }
        // A removed node must not be descended into, hence the else.
        if (strName == "Alignments" && !oChild.child("Alignment"))
        {
            oNode.remove_child(oChild);
        }
        else
        {
            StripEditorForms(oChild);
        }
        oChild = oNext;
    }
}
} // namespace

std::vector<std::string> CheckLandXml(const std::string& strPath)
{
    pugi::xml_document oDocument;
    const pugi::xml_parse_result oResult = oDocument.load_file(strPath.c_str());
    if (!oResult)
    {
        return {std::string("not XML: ") + oResult.description()};
    }
    CheckerC oChecker;
    const pugi::xml_node oRoot = oDocument.document_element();
    if (LocalName(oRoot) != "LandXML" || NamespaceOf(oRoot) != LANDXML)
    {
        oChecker.Problem(oRoot, "the root is not LandXML in the LandXML 1.2 namespace");
        // The remaining rules assume a LandXML root, so this problem is returned alone.
        return oChecker.m_vecProblems;
    }
    oChecker.Require(oRoot, {"version"});
    // A missing attribute reads as an empty string and is reported too. The whole value must fit:
    // "2024-05-01" does, "2024-5-1" does not. Only the layout of the digits is tested.
    if (!std::regex_match(oRoot.attribute("date").value(), std::regex(R"(\d{4}-\d{2}-\d{2})")))
    {
        oChecker.Problem(oRoot, "date is not YYYY-MM-DD");
    }
    // "08:30:00" fits, while a zone letter or fractions of a second after it are reported.
    if (!std::regex_match(oRoot.attribute("time").value(), std::regex(R"(\d{2}:\d{2}:\d{2})")))
    {
        oChecker.Problem(oRoot, "time is not hh:mm:ss");
    }
    oChecker.Walk(oRoot);
    return oChecker.m_vecProblems;
}

std::string Xmllint(const std::string& strPath)
{
    return RunXmllint("", strPath);
}

std::string SchemaErrors(const std::string& strPath)
{
    // The published schema lies beside the checkout when it is there; a checkout without it
    // keeps the other checks and says once that this one was left out.
    static const std::string strSchema = std::string(FIELD_SOURCE_DIR) + "/../shared/schemas/LandXML-1.2.xsd";
    // Looked up on the first call and kept for the whole process, so a schema put there later is
    // not noticed.
    static const bool bHaveSchema = std::filesystem::exists(strSchema);
    if (!bHaveSchema)
    {
        static const bool bSaid = (std::fprintf(stderr, "%s not found: no LandXML schema check\n", strSchema.c_str()), true);
        (void)bSaid;
        return "";
    }
    return RunXmllint("--schema '" + strSchema + "' ", strPath);
}

std::string DesignSchemaErrors(const std::string& strPath)
{
    pugi::xml_document oDocument;
    if (!oDocument.load_file(strPath.c_str()))
    {
        return "not XML: " + strPath;
    }
    // Only the tree in memory changes; the design file stays as it is, and the stripped form goes
    // to a second file beside it, "a.xml" to "a.xml.stripped".
    StripEditorForms(oDocument.document_element());
    const std::string strStripped = strPath + ".stripped";
    if (!oDocument.save_file(strStripped.c_str()))
    {
        return "cannot write " + strStripped;
    }
    // Kept in a variable so that the copy can be deleted after xmllint has read it. The messages
    // name the copy, not the design file.
    const std::string strErrors = SchemaErrors(strStripped);
    std::remove(strStripped.c_str());
    return strErrors;
}

std::string Xsltproc(const std::string& strSheet, const std::string& strPath)
{
    // Standard error is not redirected, so messages from xsltproc go to the test's own error
    // output and do not mix with the result.
    const std::string strCommand = "xsltproc --nonet '" + strSheet + "' '" + strPath + "'";
    std::FILE* pPipe = ::popen(strCommand.c_str(), "r");
    if (pPipe == nullptr)
    {
        return "";
    }
    std::string strOutput;
    std::array<char, 4096> aBuffer{};
    for (size_t nRead = 0; (nRead = std::fread(aBuffer.data(), 1, aBuffer.size(), pPipe)) > 0;)
    {
        strOutput.append(aBuffer.data(), nRead);
    }
    // Output written before a failure is dropped, so a half-finished result is not returned.
    return ::pclose(pPipe) == 0 ? strOutput : std::string();
}
} // namespace TestSupport
