// The host's settings, kept in memory. All start unset; names ignore letter case; an empty value unsets one.
#pragma once

#include "framework/cstring.h"

/// Settings by name that steer test runs, such as "ReportFormatType".
class CTestEnvMgr {
public:
    static void SetTestEnv(const CString& name, const CString& value);

    /// Empty, or 0, when the setting is unset.
    static CString GetTestEnvST(const CString& name);
    static double GetTestEnvDbl(const CString& name);
    /// Whether the setting holds exactly that value.
    static bool IsTestEnvST(const CString& name, const CString& value);
};

/// Settings by key path and value name, such as "Regression" under "HKEY_CURRENT_USER\Software\VELDO\TEST".
class CRegistry {
public:
    static void WriteProfileStringW(const CString& keyPath, const CString& name, const CString& value);

    /// False, and an empty value, when it is unset.
    static bool GetProfileStringW(const CString& keyPath, const CString& name, CString& value);
};
