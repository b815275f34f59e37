// The host's settings.
#include "base/settings.h"

#include "base/detail/textstore.h"

namespace {

// Keeps both kinds of settings in one text store in memory, built on first use and shared by all
// callers. Readers and writers alike form their keys through KeyOf, so letter case is dropped in
// one place, and numbers are parsed anew from the stored text at each read.
constexpr LPCWSTR kTestSettingsPath = L"";

zyr::TextStore& Store()
{
    static zyr::TextStore store;
    return store;
}

/// A line break is in no path or name, so that different pairs never share a key.
CString KeyOf(const CString& keyPath, const CString& name)
{
    return (keyPath + L'\n' + name).MakeLower();
}

} // namespace

void CTestEnvMgr::SetTestEnv(const CString& name, const CString& value)
{
    Store().Set(KeyOf(kTestSettingsPath, name), value);
}

CString CTestEnvMgr::GetTestEnvST(const CString& name)
{
    return Store().Get(KeyOf(kTestSettingsPath, name));
}

double CTestEnvMgr::GetTestEnvDbl(const CString& name)
{
    return zyr::ParseDouble(GetTestEnvST(name));
}

bool CTestEnvMgr::IsTestEnvST(const CString& name, const CString& value)
{
    return GetTestEnvST(name) == value;
}

void CRegistry::WriteProfileStringW(const CString& keyPath, const CString& name, const CString& value)
{
    Store().Set(KeyOf(keyPath, name), value);
}

bool CRegistry::GetProfileStringW(const CString& keyPath, const CString& name, CString& value)
{
    value = Store().Get(KeyOf(keyPath, name));
    // An unset value and one stored as empty cannot be told apart here, so both give false.
    return !value.IsEmpty();
}
