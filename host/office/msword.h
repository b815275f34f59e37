// The two document writers.

#pragma once

#include "office/wordbase.h"

/// Writes a .docx file. The constructor's arguments concern a running application and have no effect.
class CMSWord final : public CWordBase {
public:
    explicit CMSWord(int visible = 0, int hasApplication = 0);

    bool IsRTF() const override { return false; }
};

/// Writes an .rtf file. The constructor's arguments are those of CMSWord.
class CMSWordRTF final : public CWordBase {
public:
    explicit CMSWordRTF(int visible = 0, int hasApplication = 0);

    bool IsRTF() const override { return true; }
    int GetViewType() const override { return PrintView; }
    CString GetBaseStyleName(const CString&) const override { return L"Normal"; }
};
