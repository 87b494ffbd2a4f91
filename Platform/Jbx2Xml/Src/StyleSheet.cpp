/*
 * Reads a style sheet's descriptive entries and applies a style sheet to XML text held in memory,
 * through libxslt. Both entry points build a RunS, make security preferences and hold a RunGuardC,
 * which ties the processor's global hooks to that run. While the processor works, its callbacks
 * find the run through s_poRun and add messages or a refusal to it. A refusal discards the result
 * even where the transformation itself carries on. The run and the preferences must outlive the
 * guard, so they are declared before it.
 */
#include "EXP/StyleSheet.h"

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>

namespace EXP
{
namespace
{
constexpr const char* XSL_NAMESPACE = "http://www.w3.org/1999/XSL/Transform";
// No DTD is read and nothing is fetched, neither for the style sheet nor for the documents
// it reads; CDATA sections become text as xsltproc has them.
constexpr int PARSE_OPTIONS = XML_PARSE_NONET | XML_PARSE_NOCDATA;

// The processor reports through process-wide hooks; one application runs at a time.
struct RunS
{
    std::string strErrors;
    // Canonical folder of the style sheet; CheckRead measures each path against it.
    std::filesystem::path oFolder;
    bool bRefused = false;
};
// Set and cleared by RunGuardC under s_oRunLock; null between runs.
RunS* s_poRun = nullptr;
std::mutex s_oRunLock;

// The processor's process-wide tables are freed when this library goes: the host unloads the
// export at its end, and nothing could reach them afterwards.
struct ProcessorS
{
    bool bStarted = false;
    ~ProcessorS()
    {
        // The cleanup calls are made only if the first run got as far as initialising the
        // libraries.
        if (bStarted)
        {
            xsltCleanupGlobals();
            xmlCleanupParser();
        }
    }
};
ProcessorS s_oProcessor;

// Messages may arrive in fragments, so the text is appended as it comes, with no line break added.
void CollectError(void*, const char* pszFormat, ...)
{
    if (s_poRun == nullptr)
    {
        return;
    }
    va_list oArguments;
    va_start(oArguments, pszFormat);
    va_list oCopy;
    // Measuring uses up an argument list, so it works on a copy and the original stays fresh for
    // the second pass. For "abc" the first pass gives 3, the buffer takes 4 with the terminator,
    // and the resize cuts it back to 3.
    va_copy(oCopy, oArguments);
    const int nSize = std::vsnprintf(nullptr, 0, pszFormat, oCopy);
    va_end(oCopy);
    if (nSize > 0)
    {
        std::string strText(static_cast<size_t>(nSize) + 1, '\0');
        std::vsnprintf(strText.data(), strText.size(), pszFormat, oArguments);
        strText.resize(static_cast<size_t>(nSize));
        s_poRun->strErrors += strText;
    }
    va_end(oArguments);
}

void Refuse(const std::string& strWhat)
{
    if (s_poRun != nullptr)
    {
        s_poRun->bRefused = true;
        s_poRun->strErrors += strWhat + "\n";
    }
}

// In these callbacks 0 denies the operation and 1 allows it; Refuse also marks the run, so that no
// output is handed over.
int ForbidWrite(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* pszValue)
{
    Refuse(std::string("the style sheet may not write ") + (pszValue ? pszValue : ""));
    return 0;
}

int ForbidFolder(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* pszValue)
{
    Refuse(std::string("the style sheet may not make the folder ") + (pszValue ? pszValue : ""));
    return 0;
}

int ForbidNetwork(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* pszValue)
{
    Refuse(std::string("the style sheet may not reach ") + (pszValue ? pszValue : ""));
    return 0;
}

// A file of the style sheet's own folder or below it; anything else is refused.
int CheckRead(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* pszValue)
{
    std::string strPath = pszValue ? pszValue : "";
    if (strPath.rfind("file://", 0) == 0)
    {
        strPath.erase(0, 7);
    }
    // Escapes are decoded before the folder test, so "%2e%2e" is judged as "..". If decoding gives
    // null, the text is kept as it stands.
    if (char* pszPlain = xmlURIUnescapeString(strPath.c_str(), 0, nullptr))
    {
        strPath = pszPlain;
        xmlFree(pszPlain);
    }
    std::error_code oError;
    const std::filesystem::path oFile = std::filesystem::weakly_canonical(strPath, oError);
    // With the folder /a/s, /a/s/inc/b.xsl gives "inc/b.xsl" and passes, while /a/t.xsl gives
    // "../t.xsl" and is refused by its first component. An empty result means no relative path
    // exists, as between different drives. A remaining "://" is a scheme other than file and would
    // otherwise be taken for a relative path.
    const std::filesystem::path oRelative = oFile.lexically_relative(s_poRun->oFolder);
    if (oError || strPath.find("://") != std::string::npos || oRelative.empty() ||
        oRelative.begin()->string() == "..")
    {
        Refuse("the style sheet may not read " + std::string(pszValue ? pszValue : ""));
        return 0;
    }
    return 1;
}

// These deleters let unique_ptr release the libraries' objects through their own free functions,
// on early returns too.
struct PrefsDeleterS
{
    void operator()(xsltSecurityPrefs* poPrefs) const { xsltFreeSecurityPrefs(poPrefs); }
};
struct DocDeleterS
{
    void operator()(xmlDoc* poDoc) const { xmlFreeDoc(poDoc); }
};
struct SheetDeleterS
{
    void operator()(xsltStylesheet* poSheet) const { xsltFreeStylesheet(poSheet); }
};
struct ContextDeleterS
{
    void operator()(xsltTransformContext* poContext) const { xsltFreeTransformContext(poContext); }
};

std::unique_ptr<xsltSecurityPrefs, PrefsDeleterS> MakePrefs()
{
    std::unique_ptr<xsltSecurityPrefs, PrefsDeleterS> poPrefs(xsltNewSecurityPrefs());
    xsltSetSecurityPrefs(poPrefs.get(), XSLT_SECPREF_READ_FILE, CheckRead);
    xsltSetSecurityPrefs(poPrefs.get(), XSLT_SECPREF_WRITE_FILE, ForbidWrite);
    xsltSetSecurityPrefs(poPrefs.get(), XSLT_SECPREF_CREATE_DIRECTORY, ForbidFolder);
    xsltSetSecurityPrefs(poPrefs.get(), XSLT_SECPREF_READ_NETWORK, ForbidNetwork);
    xsltSetSecurityPrefs(poPrefs.get(), XSLT_SECPREF_WRITE_NETWORK, ForbidNetwork);
    return poPrefs;
}

// Holds the hooks on one run for as long as it lives.
class RunGuardC
{
public:
    // The lock is taken before any hook changes, so a second run on another thread waits here. The
    // guard owns neither argument.
    RunGuardC(RunS& oRun, xsltSecurityPrefs* poPrefs) : m_oLock(s_oRunLock)
    {
        static std::once_flag s_oOnce;
        std::call_once(s_oOnce, [] {
            xmlInitParser();
            exsltRegisterAll();
            s_oProcessor.bStarted = true;
        });
        s_poRun = &oRun;
        xmlSetGenericErrorFunc(nullptr, CollectError);
        xsltSetGenericErrorFunc(nullptr, CollectError);
        // Includes and imports of the style sheet are checked by the default preferences.
        xsltSetDefaultSecurityPrefs(poPrefs);
    }
    ~RunGuardC()
    {
        // The default preferences are only a borrowed pointer, so it is withdrawn before the
        // caller frees them. Null error functions bring back the libraries' own handlers.
        xsltSetDefaultSecurityPrefs(nullptr);
        xmlSetGenericErrorFunc(nullptr, nullptr);
        xsltSetGenericErrorFunc(nullptr, nullptr);
        s_poRun = nullptr;
    }
    RunGuardC(const RunGuardC&) = delete;
    RunGuardC& operator=(const RunGuardC&) = delete;

private:
    // Destroyed after the destructor's body, so the hooks are reset while the lock is still held.
    std::lock_guard<std::mutex> m_oLock;
};

std::string TextOf(xmlNode* poNode)
{
    // The content comes as an allocated copy that has to be freed here; null becomes an empty
    // string.
    xmlChar* pszText = xmlNodeGetContent(poNode);
    std::string strText = pszText ? reinterpret_cast<const char*>(pszText) : "";
    xmlFree(pszText);
    return strText;
}

// Compares the namespace address, not the prefix, so any prefix bound to it matches; an element
// without a namespace never does.
bool IsElement(xmlNode* poNode, const char* pszNamespace, const char* pszName)
{
    return poNode->type == XML_ELEMENT_NODE && poNode->ns != nullptr &&
           std::strcmp(reinterpret_cast<const char*>(poNode->ns->href), pszNamespace) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(poNode->name), pszName) == 0;
}

// An empty or unknown method falls through to "xml".
std::string ExtensionOfMethod(const std::string& strMethod)
{
    if (strMethod == "text")
    {
        return "txt";
    }
    return strMethod == "html" ? "htm" : "xml";
}
} // namespace

// Looks only at the root's direct children and does not compile the sheet, so entries in included
// or imported sheets are not seen. Where an entry is repeated, the last one wins. A file that
// cannot be parsed, or whose root is not a style sheet, gives an empty result.
StyleSheetInfoS GetStyleSheetInfo(const std::string& strPath)
{
    RunS oRun;
    oRun.oFolder = std::filesystem::weakly_canonical(std::filesystem::path(strPath).parent_path());
    const std::unique_ptr<xsltSecurityPrefs, PrefsDeleterS> poPrefs = MakePrefs();
    const RunGuardC oGuard(oRun, poPrefs.get());
    const std::unique_ptr<xmlDoc, DocDeleterS> poDoc(xmlReadFile(strPath.c_str(), nullptr, PARSE_OPTIONS));
    xmlNode* poRoot = poDoc ? xmlDocGetRootElement(poDoc.get()) : nullptr;
    if (poRoot == nullptr ||
        !(IsElement(poRoot, XSL_NAMESPACE, "stylesheet") || IsElement(poRoot, XSL_NAMESPACE, "transform")))
    {
        return {};
    }
    StyleSheetInfoS oInfo;
    std::string strMethod;
    // Tells an extension element that is present but empty from a missing one; only the missing
    // one falls back to the output method.
    bool bExtension = false;
    for (xmlNode* poNode = poRoot->children; poNode != nullptr; poNode = poNode->next)
    {
        if (IsElement(poNode, STYLE_SHEET_NAMESPACE, "extension"))
        {
            oInfo.strExtension = TextOf(poNode);
            bExtension = true;
        }
        else if (IsElement(poNode, STYLE_SHEET_NAMESPACE, "description"))
        {
            oInfo.strDescription = TextOf(poNode);
        }
        else if (IsElement(poNode, XSL_NAMESPACE, "output"))
        {
            if (xmlChar* pszMethod = xmlGetProp(poNode, reinterpret_cast<const xmlChar*>("method")))
            {
                strMethod = reinterpret_cast<const char*>(pszMethod);
                xmlFree(pszMethod);
            }
        }
    }
    if (!bExtension)
    {
        oInfo.strExtension = ExtensionOfMethod(strMethod);
    }
    return oInfo;
}

// On success strOutput is replaced and strError emptied, even if messages were collected. On
// failure strOutput is left untouched and strError holds the messages or a general sentence.
bool ApplyStyleSheet(const std::string& strPath, const std::string& strXml, std::string& strOutput,
                     std::string& strError)
{
    RunS oRun;
    std::error_code oError;
    oRun.oFolder = std::filesystem::weakly_canonical(std::filesystem::path(strPath).parent_path(), oError);
    const std::unique_ptr<xsltSecurityPrefs, PrefsDeleterS> poPrefs = MakePrefs();
    bool bDone = false;
    {
        const RunGuardC oGuard(oRun, poPrefs.get());
        xmlDoc* poSheetDoc = xmlReadFile(strPath.c_str(), nullptr, PARSE_OPTIONS);
        // The style sheet owns its document once parsed.
        const std::unique_ptr<xsltStylesheet, SheetDeleterS> poSheet(poSheetDoc ? xsltParseStylesheetDoc(poSheetDoc)
                                                                                 : nullptr);
        // When parsing gives no style sheet, the document still belongs to this function and would
        // leak.
        if (poSheetDoc != nullptr && !poSheet)
        {
            xmlFreeDoc(poSheetDoc);
        }
        // A style sheet object can come back with compile errors counted in it, so a non-null
        // pointer is not enough.
        const bool bCompiled = poSheet && poSheet->errors == 0;
        const std::unique_ptr<xmlDoc, DocDeleterS> poInput(
            bCompiled ? xmlReadMemory(strXml.data(), static_cast<int>(strXml.size()), "export.xml", nullptr, PARSE_OPTIONS)
                    : nullptr);
        // A read refused during compilation, such as an include from outside the folder, ends the
        // run here.
        if (bCompiled && poInput && !oRun.bRefused)
        {
            const std::unique_ptr<xsltTransformContext, ContextDeleterS> poContext(
                xsltNewTransformContext(poSheet.get(), poInput.get()));
            // Files opened during the transformation, for instance by document(), are checked
            // against the context's preferences.
            xsltSetCtxtSecurityPrefs(poPrefs.get(), poContext.get());
            xsltSetCtxtParseOptions(poContext.get(), PARSE_OPTIONS);
            const std::unique_ptr<xmlDoc, DocDeleterS> poResult(
                xsltApplyStylesheetUser(poSheet.get(), poInput.get(), nullptr, nullptr, nullptr, poContext.get()));
            // A result tree may exist although the run broke off, as after xsl:message with
            // terminate="yes"; the state tells.
            const bool bFailed = poContext->state == XSLT_STATE_ERROR || poContext->state == XSLT_STATE_STOPPED;
            xmlChar* pszText = nullptr;
            int nLength = 0;
            if (poResult && !bFailed && !oRun.bRefused &&
                xsltSaveResultToString(&pszText, &nLength, poResult.get(), poSheet.get()) == 0)
            {
                // An empty result can leave the pointer null with length 0; that still counts as
                // success.
                strOutput.assign(pszText ? reinterpret_cast<const char*>(pszText) : "", static_cast<size_t>(nLength));
                bDone = true;
            }
            xmlFree(pszText);
        }
    }
    strError = bDone ? std::string() : (oRun.strErrors.empty() ? "the style sheet cannot be applied" : oRun.strErrors);
    return bDone;
}
} // namespace EXP
