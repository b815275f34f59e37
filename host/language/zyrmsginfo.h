// The language in which the host application runs.
#pragma once

#include <atomic>

/// Drawers ask `CZyrMSGInfo::Instance().GetLanguageCode()` afresh for every drawing, to choose their font.
class CZyrMSGInfo {
public:
    static constexpr int kDefaultLanguage = 1;
    static constexpr int kJapanese = 4; ///< Gives drawings the face "MS UI Gothic" in place of "Arial".

    static CZyrMSGInfo& Instance();

    int GetLanguageCode() const { return m_languageCode; }
    void SetLanguageCode(int code) { m_languageCode = code; }

private:
    CZyrMSGInfo() = default;

    std::atomic<int> m_languageCode = kDefaultLanguage;
};
