#pragma once
#include "Common/StringC.h"

#include <string>

namespace CVL
{
// The calibration of an RLM absolute track-gauge device, kept by the device's maker in
// "ConfigK700.XML" in the user-data folder of the local memory: the numbers of the file and
// of its selected track width. The file is read as text by its literal tags (a tag inside a
// comment is none); only the inclinometer bias is ever written back, every other byte of the
// file staying as it was.
class K700ConfigC
{
public:
    static constexpr const char* FILE_NAME = "ConfigK700.XML";

    K700ConfigC() = default;

    // The file's path in the local memory's user-data folder; false when there is no such
    // folder or the path is longer than the platform takes.
    static bool GetFilePath(StringC& strPath);
    static bool FileExists(const StringC& strPath);

    bool IsValid() const { return m_dAncho > 0.0; }
    // Takes over the numbers of the file and its selected width entry, all or none; true
    // when the width read is above 0.
    bool Read(const StringC& strPath);
    // Replaces the text of the file's first bias element (in the device's element): a new file
    // beside it takes the original's place in one step, so that a failure leaves the
    // original byte for byte. A file without a closed bias element is not written.
    bool WriteBias(const StringC& strPath, double dBiasDeg);

    // Millimetres: the prism's height on the device, its offset at the selected width.
    double GetConstanteM() const { return m_dConstanteM; }
    double GetConstanteJ() const { return m_dConstanteJ; }
    // Degrees, taken off the measured inclination.
    double GetBias() const { return m_dBias; }
    // Raw gauge sensor units per millimetre, and the reading at which the gauge is the
    // selected width (millimetres).
    double GetFactorEscalado() const { return m_dFactorEscalado; }
    double GetAncho() const { return m_dAncho; }
    double GetValorZero() const { return m_dValorZero; }

private:
    struct NumbersS
    {
        double dConstanteM = -1.0;
        double dBias = -1.0;
        double dFactorEscalado = -1.0;
        double dAncho = -1.0;
        double dConstanteJ = -1.0;
        double dValorZero = -1.0;
    };

    bool LoadText(const StringC& strPath);
    // The first place of the tag at or after the position outside every comment.
    size_t FindTag(const std::string& strTag, size_t nFrom) const;
    // Where the content of the element that starts at or after the position begins and its
    // closing tag stands, the element closed before the limit; false when there is none.
    bool FindElement(const std::string& strName, size_t nFrom, size_t nLimit, size_t& nContent, size_t& nClose) const;
    // The content of that element; empty when there is none.
    std::string GetElementText(const std::string& strName, size_t nFrom, size_t nLimit = std::string::npos) const;
    bool GetElementNumber(const std::string& strName, size_t nFrom, bool bCommaAllowed, double& dValue,
                          size_t nLimit = std::string::npos) const;
    bool ReadSelectedEntry(size_t nListStart, size_t nListEnd, const std::string& strSelected, NumbersS& oNumbers) const;

    double m_dConstanteM = -1.0;
    double m_dBias = -1.0;
    double m_dFactorEscalado = -1.0;
    double m_dAncho = -1.0;
    double m_dConstanteJ = -1.0;
    double m_dValorZero = -1.0;
    std::string m_strText;
    size_t m_nStart = 0;
    size_t m_nEnd = 0;
};
} // namespace CVL
