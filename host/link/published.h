// How the host finds the objects that a loaded library offers it.
#pragma once

namespace zyr::link {

/// The base of an interface with one implementing object, which is published for as long as it lives.
template <class Interface>
class Published {
public:
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    /// Null while the library is not loaded.
    static Interface* Instance();

protected:
    Published();
    ~Published();

private:
    /// Defined in the host alone, so that it outlives the library.
    static Published* s_instance;
};

} // namespace zyr::link
