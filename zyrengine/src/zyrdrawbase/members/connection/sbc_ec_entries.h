// Short names for the array entries and the connection types of ZYRDRAW_SBC_EC.

#pragma once

#include "zyrdrawbase/members/connection/zyrdrawbase_sbc_ec.h"

namespace zyr::sbc {

using enum ZYRDRAW_SBC_EC::WebPlateEntry;
using enum ZYRDRAW_SBC_EC::FlangePlateEntry;
using enum ZYRDRAW_SBC_EC::DetailEntry;
using enum ShearConnectionType;

// Sorts a shear connection by its type in two independent ways: by the member it is fixed to, and
// by whether it uses a fin plate. A type outside the four named in these tests makes them all
// false.
inline bool IsOnGirder(const ZYRDRAW_SBC_EC& connection)
{
    return connection.connType == FinPlateOnGirder || connection.connType == EndPlateOnGirder;
}

inline bool IsOnColumn(const ZYRDRAW_SBC_EC& connection)
{
    return connection.connType == FinPlateOnColumn || connection.connType == EndPlateOnColumn;
}

// False means an end plate just when one of the two tests above holds.
inline bool HasFinPlate(const ZYRDRAW_SBC_EC& connection)
{
    return connection.connType == FinPlateOnGirder || connection.connType == FinPlateOnColumn;
}

} // namespace zyr::sbc
