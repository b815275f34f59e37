// The exceptions of the class framework. They are thrown by value.
#pragma once

#include <stdexcept>

class CException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument that the callee cannot work with, such as an array index out of range.
class CInvalidArgException : public CException {
public:
    using CException::CException;
    CInvalidArgException() : CException("invalid argument") {}
};

/// A request for more memory than can be had.
class CMemoryException : public CException {
public:
    using CException::CException;
    CMemoryException() : CException("out of memory") {}
};

/// A file that cannot be opened, read or written.
class CFileException : public CException {
public:
    using CException::CException;
    CFileException() : CException("file error") {}
};

namespace zyr {

/// Throws CInvalidArgException. Out of line, so that checked element access stays small.
[[noreturn]] void ThrowBadIndex(int index, int size);

} // namespace zyr
