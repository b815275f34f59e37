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

# Makes the layer's library and installs it with the headers below includeRoot, except those in detail/ folders.
function(zyr_add_layer name includeRoot)
    add_library(${name} SHARED)
    add_library(Zyr::${name} ALIAS ${name})
    set(installedRoot ${CMAKE_INSTALL_INCLUDEDIR}/zyr)
    target_compile_features(${name} PUBLIC cxx_std_20)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${includeRoot}> $<INSTALL_INTERFACE:${installedRoot}>)
    set_target_properties(${name} PROPERTIES INSTALL_RPATH $ORIGIN)
    if(NOT ZYR_SANITIZE)
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()

    install(TARGETS ${name} EXPORT ZyrDrawBase)
    install(DIRECTORY ${includeRoot}/ DESTINATION ${installedRoot} FILES_MATCHING PATTERN *.h PATTERN detail EXCLUDE)
endfunction()
