# The sources of a folder and of the sub-folders it names (a layout for the
# reader; they still build one target).
function(cadorx_glob out)
    set(_found)
    foreach(_dir ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
        file(GLOB _part CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h)
        list(APPEND _found ${_part})
    endforeach()
    set(${out} ${_found} PARENT_SCOPE)
endfunction()

# One static library per subsystem folder. Sources are picked up from the
# folder itself and its SUBDIRS, so adding a class means adding its two files.
function(cadorx_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;SUBDIRS" ${ARGN})
    list(TRANSFORM ARG_SUBDIRS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    cadorx_glob(_sources ${ARG_SUBDIRS})
    if(NOT _sources)
        # A subsystem that has no classes yet still gets its target, so that
        # upper layers can link it.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_SUBDIRS})
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
        return()
    endif()
    add_library(${name} STATIC ${_sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_SUBDIRS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    cadorx_precompile(${name} CadorxPch.h)
endfunction()

# Precompiled common headers, unless CADORX_PCH is off (a build without them
# shows a file that forgets an include).
function(cadorx_precompile name header)
    if(CADORX_PCH)
        target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/${header})
    endif()
endfunction()

# One test executable per test folder, its SUBDIRS included.
function(cadorx_test name)
    cmake_parse_arguments(ARG "" "" "DEPENDS;SUBDIRS" ${ARGN})
    list(TRANSFORM ARG_SUBDIRS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    cadorx_glob(_sources ${ARG_SUBDIRS})
    list(FILTER _sources INCLUDE REGEX ".*\\.cpp$")
    list(FILTER _sources EXCLUDE REGEX ".*_fuzz\\.cpp$")
    if(NOT _sources)
        return()
    endif()
    add_executable(${name} ${_sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake ${CMAKE_CURRENT_SOURCE_DIR})
    cadorx_precompile(${name} CadorxTestPch.h)
    target_compile_definitions(${name} PRIVATE
        CADORX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        CADORX_BINARY_DIR="${CMAKE_BINARY_DIR}")
    # One CTest case per executable: every test process starts a Qt
    # application, and starting one per TEST would cost more than the tests.
    add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT 900)
endfunction()

# A libFuzzer target (CADORX_BUILD_FUZZ only): NAME.cpp of the calling test
# folder (or of its SUBDIR), linked with the libraries it reads through, into
# <build>/fuzz.
function(cadorx_fuzz name)
    cmake_parse_arguments(ARG "" "SUBDIR" "DEPENDS" ${ARGN})
    if(NOT CADORX_BUILD_FUZZ)
        return()
    endif()
    set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
    if(ARG_SUBDIR)
        set(_dir ${_dir}/${ARG_SUBDIR})
    endif()
    add_executable(${name} ${_dir}/${name}.cpp)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE CADORX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    add_dependencies(fuzz_targets ${name})
endfunction()
