// Message texts by key.
#pragma once

#include "framework/cstring.h"

class CZyrMSGFunction {
public:
    /// The text that the host has installed for the key, else the built-in English one, else the key itself.
    /// The text of a key that ends in "__s" is a format for zyr::Format.
    static CString GetValue(const CString& key);
    /// Installs a translation; a format keeps its conversions in their order. An empty text restores the English one.
    static void SetValue(const CString& key, const CString& text);

    /// The text without the pair of double quotation marks around it, if it has one.
    static CString RemoveQuote(const CString& text);
};
