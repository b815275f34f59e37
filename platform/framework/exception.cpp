// The exceptions of the class framework.
#include "framework/exception.h"

#include <string>

void zyr::ThrowBadIndex(int index, int size)
{
    throw CInvalidArgException("index " + std::to_string(index) + " is out of range for " + std::to_string(size) +
                               " elements");
}
