# A layer is a shared library that sees its own headers and those of the layers it is linked to, and no others.

include(GNUInstallDirs)
find_package(PkgConfig REQUIRED)

# Adds every folder below the current one that has a CMakeLists.txt matching one of the patterns.
function(zyr_add_folders)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
    file(GLOB lists CONFIGURE_DEPENDS ${patterns})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(zyr_add_layer name includeRoot)
    file(CONFIGURE OUTPUT ${name}_empty.cpp CONTENT "")
    add_library(${name} SHARED ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${includeRoot}>)
    if(NOT ZYR_SANITIZE)
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()
