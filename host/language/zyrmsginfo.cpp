// The language in which the host application runs.
#include "language/zyrmsginfo.h"

CZyrMSGInfo& CZyrMSGInfo::Instance()
{
    static CZyrMSGInfo instance;
    return instance;
}
